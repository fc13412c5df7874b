/*
 * Finds stages by tournament or by the disciplines they contain and leaves decoding, removal and
 * storage to the base class. A stage holds a list of disciplines, so a condition on disciplineIds
 * matches when one of them fits, and a shared stage turns up under each of its disciplines.
 */
#include "engine/store/repositories/StageRepository.h"

namespace qor {
namespace {

// A stage without a state has none of the states asked for, so findLatestByDiscipline keeps it
// when it leaves out cancelled ones.
bool hasState(const Json& stage, const char* state) {
    const auto found = stage.find("state");
    return found != stage.end() && *found == state;
}

// A missing or non-numeric order is never below the limit, and the type check keeps the conversion
// from throwing. The comparison is strict: 3 is not below 3.
bool orderBelow(const Json& stage, int order) {
    const auto found = stage.find("order");
    return found != stage.end() && found->is_number() && found->get<double>() < order;
}

}  // namespace

StageRepository::StageRepository(store::DocumentStore& store, bool streamsEnabled)
    : IdRepository(store, "stages", {"disciplineIds"}, streamsEnabled) {}

// A stage shared by two disciplines counts for both. With two stages that contain the discipline
// the result is 2, the next order when counting from 0.
int StageRepository::getCurrentOrder(const DisciplineId& disciplineId) const {
    return static_cast<int>(query().whereEquals("disciplineIds", disciplineId.str()).count());
}

std::vector<Stage> StageRepository::findAll(const TournamentId& tournamentId) const {
    return recordsOf(query().whereEquals("tournamentId", tournamentId.str()).orderBy({{"order"}}));
}

std::vector<Stage> StageRepository::findByTournament(const TournamentId& tournamentId) const {
    return findAll(tournamentId);
}

std::vector<Stage> StageRepository::findByDiscipline(const DisciplineId& disciplineId) const {
    return recordsOf(query().whereEquals("disciplineIds", disciplineId.str()).orderBy({{"order"}}));
}

std::vector<Stage> StageRepository::findByDisciplines(const std::vector<DisciplineId>& disciplineIds) const {
    return recordsOf(query().whereIn("disciplineIds", store::idValues(disciplineIds)).orderBy({{"order"}}));
}

std::optional<Stage> StageRepository::findLatestByDiscipline(const DisciplineId& disciplineId,
                                                             bool includeCancelled) const {
    auto stages = query().whereEquals("disciplineIds", disciplineId.str());
    // Has to filter before firstOf picks, or a cancelled stage of highest order would hide the one
    // before it.
    if (!includeCancelled) stages.where([](const Json& stage) { return !hasState(stage, "cancelled"); });
    return firstOf(stages.orderBy({{"order", true}}));
}

// Sorting downwards makes the first match the nearest one below: among orders 1, 2 and 4, a limit
// of 4 gives the stage of order 2. The result is empty when no stage lies below.
std::optional<Stage> StageRepository::findOneBeforeThisOrder(const std::vector<DisciplineId>& disciplineIds,
                                                             int order) const {
    return firstOf(query()
                       .whereIn("disciplineIds", store::idValues(disciplineIds))
                       .where([order](const Json& stage) { return orderBelow(stage, order); })
                       .orderBy({{"order", true}}));
}

// Asks for no sort, unlike the other lists here.
std::vector<Stage> StageRepository::findReadyByTournament(const TournamentId& tournamentId) const {
    return recordsOf(query().whereEquals("tournamentId", tournamentId.str()).whereEquals("state", "ready"));
}

void StageRepository::removeById(const StageId& id) {
    removeId(id);
}

std::string StageRepository::notFoundText(const StageId&) const {
    return "Stage not found";
}

}  // namespace qor
