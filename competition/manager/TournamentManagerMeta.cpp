// Queries about the whole tournament, and the stage form's combined update.
#include "competition/lifecycle/LifecycleError.h"
#include "competition/manager/RunOperation.h"
#include "competition/manager/TournamentManager.h"
#include "competition/standings/StandingsService.h"
#include "engine/hash/HashUtil.h"

namespace qor {
namespace {

// Serves both as the value looked for in the stored wizzard field and the series formats, and as
// the value written to the meta, so changing it alters what getMeta recognises and what it
// reports.
constexpr const char* kChallenger = "orvl-challenger";

// A missing key and an explicit null are treated alike: the target is left as it was, so an unset
// field is absent from the result instead of null.
void copyIfSet(const Json& from, Json& to, const char* key) {
    const auto found = from.find(key);
    if (found != from.end() && !found->is_null()) to[key] = *found;
}

}  // namespace

// Builds one summary per discipline in the order the reader returns them. The modes list has one
// item per stage, so two stages with the same mode give that mode twice, and a discipline without
// stages gets an empty list.
Json TournamentManager::getDisciplineSummary() {
    Json summaries = Json::array();
    for (const Discipline& discipline : persistence_.reader.disciplinesByTournament(tournamentId)) {
        Json modes = Json::array();
        for (const Stage& stage : persistence_.reader.stagesByDiscipline(discipline.id)) modes.push_back(stage.tournamentMode);
        Json summary = {{"_id", discipline.id.str()},
                        {"shortName", discipline.shortName},
                        {"name", discipline.name},
                        {"modes", modes},
                        {"entryType", toString(discipline.entryType)}};
        // The key is written even when no format is set, because getMeta reads it through a const
        // reference, which cannot add a missing key.
        summary["seriesFormat"] = discipline.seriesFormat ? Json(*discipline.seriesFormat) : Json(nullptr);
        summaries.push_back(std::move(summary));
    }
    return summaries;
}

// Merges fields of the stored record with live counts and the discipline summaries. It only reads
// and returns its result directly, without going through run.
Json TournamentManager::getMeta(const std::string& sport) {
    requireTournament();
    const Tournament tournament = persistence_.reader.tournamentById(tournamentId);
    const Json record = tournament.toJson();
    const Json options = record.value("options", Json::object());
    Json meta = {{"_id", tournamentId.str()}};
    for (const char* key : {"code", "ownerId", "adminIds", "locationId"}) copyIfSet(record, meta, key);
    meta["tvxAppEnabled"] = tournament.options.tvxAppEnabled();
    copyIfSet(record, meta, "description");
    meta["appCheckInAllowed"] = tournament.options.appCheckInAllowed();
    for (const char* key : {"stateDetail", "startTime", "endTime", "entryFeeCurrency"}) copyIfSet(record, meta, key);
    meta["sport"] = sport;
    copyIfSet(record, meta, "name");
    const Json disciplines = getDisciplineSummary();
    meta["disciplines"] = disciplines;
    // The state picks the source of both counts: pre-registered totals during pre-registration,
    // checked-in players and actual teams in every other state.
    const bool preRegistration = tournament.state == TournamentState::PreRegistration;
    meta["numPlayers"] = preRegistration ? persistence_.reader.numberOfPreRegisteredPlayers(tournamentId).total
                                         : persistence_.reader.numberOfCheckedInPlayers(tournamentId);
    meta["numTeams"] = preRegistration ? persistence_.reader.numberOfPreRegisteredTeams(tournamentId).total
                                       : persistence_.reader.numberOfTeams(tournamentId);
    meta["state"] = toString(tournament.state);
    // This is the number of stages, not the id or position of one.
    meta["stage"] = persistence_.reader.stagesByTournament(tournamentId).size();
    meta["seriesId"] = "none";
    meta["entryFee"] = false;
    for (const char* key : {"createdAt", "updatedAt"}) copyIfSet(record, meta, key);
    meta["shareOnResultPage"] = tournament.options.shareOnResultPage();
    // The is_string test must come first: it shows that the key exists before the const record is
    // indexed.
    bool challenger = record.value("wizzard", Json()).is_string() && record["wizzard"] == kChallenger;
    // One discipline with this format is enough to mark the whole tournament. An unset format is
    // null here and does not match.
    for (const Json& discipline : disciplines) challenger = challenger || discipline["seriesFormat"] == kChallenger;
    if (challenger) meta["seriesFormat"] = kChallenger;
    // The hash is assigned last, since a field added afterwards would not be part of the object
    // handed over.
    return HashUtil::assignHash(meta);
}

TournamentDump TournamentManager::getSnapshot(const std::string& appVersion, const std::string& sport) {
    return persistence_.dump(appVersion, sport);
}

// Stores the stage settings and, on request, copies mode and options to the stage's groups. The
// standings configuration is written to the stage alone.
Promise<void> TournamentManager::updateStageAndGroups(const StageId& stageId, const std::string& mode,
                                                      const Json& standingsConfig, const Json& options,
                                                      bool updateGroups,
                                                      const std::optional<std::vector<DisciplineId>>& disciplineIds) {
    return run("UPDATE_STAGE_AND_GROUPS", true,
               [this, stageId, mode, standingsConfig, options, updateGroups, disciplineIds] {
                   if (!persistence_.reader.stageOrNullById(stageId)) throw LifecycleError("Stage not found");
                   Json changes = {{"options", options}, {"tournamentMode", mode}, {"standingsConfig", standingsConfig}};
                   Json ids = Json::array();
                   // No list leaves the key out of the changes, whereas an empty list is written
                   // as an empty array.
                   if (disciplineIds) {
                       for (const DisciplineId& id : *disciplineIds) ids.push_back(id.str());
                       changes["disciplineIds"] = ids;
                   }
                   persistence_.writer.updateStage(stageId, changes);
                   // Without updateGroups the work ends here: groups are not written and no
                   // standings are recalculated.
                   if (!updateGroups) return;
                   for (const Group& group : persistence_.reader.groupsByStage(stageId)) {
                       Json groupChanges = {{"options", options}, {"tournamentMode", mode}};
                       if (disciplineIds) groupChanges["disciplineIds"] = ids;
                       persistence_.writer.updateGroup(group.id, groupChanges);
                   }
                   // One recalculation after the loop is enough, and by then all groups have their
                   // new mode and options.
                   StandingsService::recalculateStage(persistence_.reader, persistence_.writer, stageId);
               });
}

}  // namespace qor
