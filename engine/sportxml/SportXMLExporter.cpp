/*
 * Walks a tournament's disciplines, stages and groups and builds one sport model per group. The
 * mode of a group is settled first; it selects the system name and the way rounds are numbered.
 * Standings give the registrations and rounds give the matches, where a match without a complete
 * set, and then a round without such matches, is left out. An unknown mode ends the whole
 * conversion with an exception, so no partial list is returned.
 */
#include "engine/sportxml/SportXMLExporter.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "engine/modes/ModeConfigs.h"
#include "engine/sportxml/UnknownSportSystemError.h"

namespace qor {
namespace {

struct ModeSystem {
    std::string_view mode;
    std::string_view system;
};

// The array length is written out, so a new row needs the count raised or it does not compile.
// Round numbering depends on isEliminationMode, not on this table.
constexpr std::array<ModeSystem, 9> kSystems{{
    {"whist", "Monster-DYP"},
    {"monster_dyp", "Monster-DYP"},
    {"rounds", "Schweizer System"},
    {"round_robin", "Schweizer System"},
    {"swiss", "Schweizer System"},
    {"elimination", "KO-System"},
    {"double_elimination", "KO-System"},
    {"direct_playoffs", "KO-System"},
    {"poules", "KO-System"},
}};

// Bracket rounds are numbered so that the final is 19999 however deep the bracket is.
constexpr int kAfterLastEliminationRound = 20000;

std::string modeOf(const Group& group, const Stage& stage) {
    // The group's own mode wins over the stage's; an empty one counts as not set.
    if (group.tournamentMode && !group.tournamentMode->empty()) return *group.tournamentMode;
    return stage.tournamentMode;
}

// The sets of all encounters form one flat list. A set with only one score entered, such as 5 and
// nothing, is skipped.
std::vector<SportSatz> saetzeOf(const Match& match) {
    std::vector<SportSatz> saetze;
    for (const EncounterResult& encounter : match.encounters) {
        for (const SetScore& score : encounter) {
            if (score[0] && score[1]) saetze.push_back({std::to_string(*score[0]), std::to_string(*score[1])});
        }
    }
    return saetze;
}

}  // namespace

// The reader is held by reference and must outlive the exporter; the two maps are moved in.
SportXMLExporter::SportXMLExporter(const TournamentReader& reader, SportPlayerDetailsMap playerDetails,
                                   SportTranslations translations)
    : reader_(reader), playerDetails_(std::move(playerDetails)), translations_(std::move(translations)) {}

std::vector<SportModel> SportXMLExporter::convertAll(const TournamentId& tournamentId) const {
    const Tournament tournament = reader_.tournamentById(tournamentId);
    std::vector<SportModel> models;
    for (const Discipline& discipline : reader_.disciplinesByTournament(tournamentId)) {
        for (const Stage& stage : reader_.stagesByDiscipline(discipline.id)) {
            const std::vector<Group> groups = reader_.groupsByStage(stage.id);
            for (const Group& group : groups)
                models.push_back(convertGroup(tournament, discipline, stage, group, groups.size() > 1));
        }
    }
    return models;
}

std::string SportXMLExporter::getSystem(const std::string& mode) {
    for (const ModeSystem& known : kSystems) {
        if (known.mode == mode) return std::string(known.system);
    }
    throw UnknownSportSystemError(mode);
}

SportModel SportXMLExporter::convertGroup(const Tournament& tournament, const Discipline& discipline,
                                          const Stage& stage, const Group& group, bool severalGroups) const {
    const std::string mode = modeOf(group, stage);
    SportModel model;
    model.disziplin.name = disziplinName(tournament, discipline, stage, group, severalGroups);
    model.disziplin.system = getSystem(mode);
    model.disziplin.meldung = meldungen(group, discipline.entryType);
    model.disziplin.runde = runden(group, isEliminationMode(mode));
    return model;
}

std::string SportXMLExporter::disziplinName(const Tournament& tournament, const Discipline& discipline,
                                            const Stage& stage, const Group& group, bool severalGroups) const {
    // With several disciplines and groups, discipline Open, stage Main and group A give
    // "Open_Main_A"; with one of each it is just "Main".
    std::string name;
    if (tournament.options.multiDisciplineTournament()) name.append(discipline.name).append("_");
    name.append(stage.name);
    if (severalGroups) name.append("_").append(groupNamePart(group));
    return name;
}

// A group without a name is called by its 1-based place in the stage.
std::string SportXMLExporter::groupNamePart(const Group& group) const {
    if (!group.name || group.name->empty()) return std::to_string(group.order + 1);
    // A name that is no translation key is used unchanged.
    const auto translated = translations_.find(*group.name);
    return translated != translations_.end() ? translated->second : *group.name;
}

std::vector<SportRunde> SportXMLExporter::runden(const Group& group, bool elimination) const {
    std::vector<Round> rounds = reader_.roundsByGroup(group.id);
    // The position in this order yields the elimination round numbers, so the sort has to come
    // first.
    std::stable_sort(rounds.begin(), rounds.end(), [](const Round& a, const Round& b) { return a.order < b.order; });
    const int count = static_cast<int>(rounds.size());
    std::vector<SportRunde> runden;
    for (int position = 0; position < count; ++position) {
        const Round& round = rounds[static_cast<std::size_t>(position)];
        SportRunde runde;
        // Three elimination rounds get 20000 - 3 + 0 = 19997, then 19998 and 19999. Other modes
        // turn the zero-based order into 1, 2 and so on.
        runde.no = std::to_string(elimination ? kAfterLastEliminationRound - count + position : round.order + 1);
        for (const Match& match : reader_.matchesByRound(round.id)) {
            if (std::optional<SportSpiel> spiel = spielOf(match)) runde.spiel.push_back(std::move(*spiel));
        }
        // Numbers are already fixed here, so a skipped round leaves a gap instead of shifting the
        // others.
        if (!runde.spiel.empty()) runden.push_back(std::move(runde));
    }
    return runden;
}

std::optional<SportSpiel> SportXMLExporter::spielOf(const Match& match) const {
    std::vector<SportSatz> saetze = saetzeOf(match);
    if (saetze.empty()) return std::nullopt;
    // A match with fewer than two entries uses this default side, so entries is not read past its
    // end.
    const MatchSide none{};
    SportSpiel spiel;
    spiel.heim = sideName(match.entries.size() > 0 ? match.entries[0] : none);
    spiel.gast = sideName(match.entries.size() > 1 ? match.entries[1] : none);
    spiel.no = std::to_string(match.order);
    spiel.satz = std::move(saetze);
    return spiel;
}

}  // namespace qor
