/*
 * Maps names to functions that open streams, so a caller can ask for a tournament stream with a
 * string and a JSON argument list and receive JSON values. Nearly every entry goes through
 * streamMethod, which reads the arguments to fit the member function's own signature, calls that
 * member on the given TournamentStreams and turns the result into a JSON stream. The transaction
 * stream has its own function, which subscribes to a subject and converts each record itself. The
 * table holds no TournamentStreams: one is passed in at each call, so the same table serves
 * different instances.
 */
#include "boundary/binding/StreamCalls.h"

#include <memory>

namespace qor::binding {

namespace {

// Each transaction as it is cut or replayed with emission; nothing at subscription.
Stream<Json> transactionStream(const TournamentStreams& streams, const Json& arguments) {
    // The type and the length are tested separately, so an empty object {} is refused just like
    // the list [1]; only [] passes. The error is thrown when the stream is asked for, before there
    // is an observer to tell.
    if (!arguments.is_array() || !arguments.empty()) throw CallError("transactionStream: takes no arguments");
    // Taking the address keeps the stream tied to the one live subject instead of a copy that
    // would receive nothing new. The pointer owns nothing, so the subject must still exist
    // whenever the returned stream is subscribed to.
    Subject<Transaction>* transactions = &streams.transactionStream();
    // Building the stream does not touch the subject; that happens when this lambda is run with an
    // observer. Each run makes its own subscription, so with two observers one transaction is
    // converted to JSON twice, once for each. The pointer is captured by value because a reference
    // to the local variable would dangle as soon as this function returns.
    return Stream<Json>([transactions](StreamObserver<Json> observer) {
        // The observer is a by-value parameter and is gone when this lambda returns, while
        // transactions arrive later. Its next callback is therefore moved out here and then copied
        // into the inner lambda, which lives on with the subscription. Capturing observer or next
        // by reference below would leave a dangling reference.
        auto next = std::move(observer.next);
        // The result of subscribe is handed back to the Stream and not kept here, so ending the
        // subscription is up to whoever holds that result. The observer gets a JSON value built
        // from the transaction, never a reference to the record. The inner lambda is not mutable,
        // so its copy of next is const and must be callable that way.
        return transactions->subscribe([next](const Transaction& transaction) { next(transaction.toJson()); });
    });
}

}  // namespace

// Gives the one shared table. Its comparator is std::less<>, so find accepts a string literal or a
// string_view without building a std::string first. Names match exactly, case included:
// "hasUnPaidDisciplines" is found, "hasUnpaidDisciplines" is not. The map is const, so operator[]
// is unavailable and an unknown name can't add an empty entry; callers use find and check for
// end(), or at(), which throws.
const StreamTable& streamCalls() {
    // Built on the first call, which the language guards against concurrent callers, and constant
    // afterwards. A streamMethod row states its name three times: the key callers look up, the
    // text passed to readArgumentsOf, and the member to call. The compiler doesn't compare them,
    // so a row copied from "stageById" with only the key changed would still compile and serve
    // stageById under the new name. A repeated key is no error either: the map keeps a single row
    // for it. A member used here can't be overloaded, since Method is deduced from its address.
    static const StreamTable calls{
        {"transactionStream", transactionStream},
        {"tournament", streamMethod("tournament", &TournamentStreams::tournament)},
        {"tournamentState", streamMethod("tournamentState", &TournamentStreams::tournamentState)},
        {"disciplines", streamMethod("disciplines", &TournamentStreams::disciplines)},
        {"plannedDisciplines", streamMethod("plannedDisciplines", &TournamentStreams::plannedDisciplines)},
        {"runningDisciplines", streamMethod("runningDisciplines", &TournamentStreams::runningDisciplines)},
        {"disciplineById", streamMethod("disciplineById", &TournamentStreams::disciplineById)},
        {"disciplinesByIds", streamMethod("disciplinesByIds", &TournamentStreams::disciplinesByIds)},
        {"activeStages", streamMethod("activeStages", &TournamentStreams::activeStages)},
        {"plannedStages", streamMethod("plannedStages", &TournamentStreams::plannedStages)},
        {"disciplineNameByStage", streamMethod("disciplineNameByStage", &TournamentStreams::disciplineNameByStage)},
        {"disciplineIdsByStage", streamMethod("disciplineIdsByStage", &TournamentStreams::disciplineIdsByStage)},
        {"stageById", streamMethod("stageById", &TournamentStreams::stageById)},
        {"stagesByDiscipline", streamMethod("stagesByDiscipline", &TournamentStreams::stagesByDiscipline)},
        {"readyStages", streamMethod("readyStages", &TournamentStreams::readyStages)},
        {"latestStageByDiscipline", streamMethod("latestStageByDiscipline", &TournamentStreams::latestStageByDiscipline)},
        {"anyStageTrigger", streamMethod("anyStageTrigger", &TournamentStreams::anyStageTrigger)},
        {"groupsByTournament", streamMethod("groupsByTournament", &TournamentStreams::groupsByTournament)},
        {"groupsByDiscipline", streamMethod("groupsByDiscipline", &TournamentStreams::groupsByDiscipline)},
        {"groupsByStage", streamMethod("groupsByStage", &TournamentStreams::groupsByStage)},
        {"groupById", streamMethod("groupById", &TournamentStreams::groupById)},
        {"maxPlannedRoundsByGroup", streamMethod("maxPlannedRoundsByGroup", &TournamentStreams::maxPlannedRoundsByGroup)},
        {"minPlannedRoundsByGroup", streamMethod("minPlannedRoundsByGroup", &TournamentStreams::minPlannedRoundsByGroup)},
        {"anyGroupTrigger", streamMethod("anyGroupTrigger", &TournamentStreams::anyGroupTrigger)},
        {"roundIdsByStage", streamMethod("roundIdsByStage", &TournamentStreams::roundIdsByStage)},
        {"roundIdsByGroup", streamMethod("roundIdsByGroup", &TournamentStreams::roundIdsByGroup)},
        {"roundById", streamMethod("roundById", &TournamentStreams::roundById)},
        {"lastRoundNumByGroup", streamMethod("lastRoundNumByGroup", &TournamentStreams::lastRoundNumByGroup)},
        {"matchIdsByRound", streamMethod("matchIdsByRound", &TournamentStreams::matchIdsByRound)},
        {"matchesByRound", streamMethod("matchesByRound", &TournamentStreams::matchesByRound)},
        {"matchById", streamMethod("matchById", &TournamentStreams::matchById)},
        {"matchesByIds", streamMethod("matchesByIds", &TournamentStreams::matchesByIds)},
        {"matchesByEntryAndStage", streamMethod("matchesByEntryAndStage", &TournamentStreams::matchesByEntryAndStage)},
        {"currentRoundNumByGroup", streamMethod("currentRoundNumByGroup", &TournamentStreams::currentRoundNumByGroup)},
        {"anyMatchTrigger", streamMethod("anyMatchTrigger", &TournamentStreams::anyMatchTrigger)},
        {"nextMatchesByTournament", streamMethod("nextMatchesByTournament", &TournamentStreams::nextMatchesByTournament)},
        {"previousMatchesByTournament", streamMethod("previousMatchesByTournament", &TournamentStreams::previousMatchesByTournament)},
        {"entry", streamMethod("entry", &TournamentStreams::entry)},
        {"player", streamMethod("player", &TournamentStreams::player)},
        {"allEntriesForTournament", streamMethod("allEntriesForTournament", &TournamentStreams::allEntriesForTournament)},
        {"allTeams", streamMethod("allTeams", &TournamentStreams::allTeams)},
        {"allTeamNames", streamMethod("allTeamNames", &TournamentStreams::allTeamNames)},
        {"pausedEntries", streamMethod("pausedEntries", &TournamentStreams::pausedEntries)},
        {"directAssignmentsByEntryId", streamMethod("directAssignmentsByEntryId", &TournamentStreams::directAssignmentsByEntryId)},
        {"directAssignmentByEntryIdAndDiscipline", streamMethod("directAssignmentByEntryIdAndDiscipline", &TournamentStreams::directAssignmentByEntryIdAndDiscipline)},
        {"assignmentsByEntryId", streamMethod("assignmentsByEntryId", &TournamentStreams::assignmentsByEntryId)},
        {"assignmentsByDiscipline", streamMethod("assignmentsByDiscipline", &TournamentStreams::assignmentsByDiscipline)},
        {"assignmentsByPlayerId", streamMethod("assignmentsByPlayerId", &TournamentStreams::assignmentsByPlayerId)},
        {"disciplineAssignmentsByPlayerId", streamMethod("disciplineAssignmentsByPlayerId", &TournamentStreams::disciplineAssignmentsByPlayerId)},
        {"isEntryCheckedIn", streamMethod("isEntryCheckedIn", &TournamentStreams::isEntryCheckedIn)},
        {"allCheckedInPlayers", streamMethod("allCheckedInPlayers", &TournamentStreams::allCheckedInPlayers)},
        {"checkedInPlayerCount", streamMethod("checkedInPlayerCount", &TournamentStreams::checkedInPlayerCount)},
        {"entriesByDiscipline", streamMethod("entriesByDiscipline", &TournamentStreams::entriesByDiscipline)},
        {"entriesByStage", streamMethod("entriesByStage", &TournamentStreams::entriesByStage)},
        {"entriesDisciplineAndStage", streamMethod("entriesDisciplineAndStage", &TournamentStreams::entriesDisciplineAndStage)},
        {"entriesOfFirstStage", streamMethod("entriesOfFirstStage", &TournamentStreams::entriesOfFirstStage)},
        {"entriesGroupedByDisciplines", streamMethod("entriesGroupedByDisciplines", &TournamentStreams::entriesGroupedByDisciplines)},
        {"entryCountByDiscipline", streamMethod("entryCountByDiscipline", &TournamentStreams::entryCountByDiscipline)},
        {"entryCountInFirstStage", streamMethod("entryCountInFirstStage", &TournamentStreams::entryCountInFirstStage)},
        {"entriesWithoutGroup", streamMethod("entriesWithoutGroup", &TournamentStreams::entriesWithoutGroup)},
        {"entriesByGroupId", streamMethod("entriesByGroupId", &TournamentStreams::entriesByGroupId)},
        {"preRegistrationsByEntryId", streamMethod("preRegistrationsByEntryId", &TournamentStreams::preRegistrationsByEntryId)},
        {"preRegistrationsByPlayerId", streamMethod("preRegistrationsByPlayerId", &TournamentStreams::preRegistrationsByPlayerId)},
        {"preRegistrationByEntryIdAndDiscipline", streamMethod("preRegistrationByEntryIdAndDiscipline", &TournamentStreams::preRegistrationByEntryIdAndDiscipline)},
        {"allPreRegisteredPlayerIds", streamMethod("allPreRegisteredPlayerIds", &TournamentStreams::allPreRegisteredPlayerIds)},
        {"preRegistrationsByDiscipline", streamMethod("preRegistrationsByDiscipline", &TournamentStreams::preRegistrationsByDiscipline)},
        {"preRegisteredEntriesByDiscipline", streamMethod("preRegisteredEntriesByDiscipline", &TournamentStreams::preRegisteredEntriesByDiscipline)},
        {"preRegisteredEntryCountByDiscipline", streamMethod("preRegisteredEntryCountByDiscipline", &TournamentStreams::preRegisteredEntryCountByDiscipline)},
        {"simplePreregisteredPlayerCount", streamMethod("simplePreregisteredPlayerCount", &TournamentStreams::simplePreregisteredPlayerCount)},
        {"preRegisteredPlayerCount", streamMethod("preRegisteredPlayerCount", &TournamentStreams::preRegisteredPlayerCount)},
        {"preRegistrationEntriesByTournament", streamMethod("preRegistrationEntriesByTournament", &TournamentStreams::preRegistrationEntriesByTournament)},
        {"hasUnPaidDisciplines", streamMethod("hasUnPaidDisciplines", &TournamentStreams::hasUnPaidDisciplines)},
        {"entryFeePaymentByPlayerAndDiscipline", streamMethod("entryFeePaymentByPlayerAndDiscipline", &TournamentStreams::entryFeePaymentByPlayerAndDiscipline)},
        {"isDisciplineUnpaid", streamMethod("isDisciplineUnpaid", &TournamentStreams::isDisciplineUnpaid)},
        {"standingsByGroup", streamMethod("standingsByGroup", &TournamentStreams::standingsByGroup)},
        {"standingsEntryInStage", streamMethod("standingsEntryInStage", &TournamentStreams::standingsEntryInStage)},
        {"courtById", streamMethod("courtById", &TournamentStreams::courtById)},
        {"courtsByIds", streamMethod("courtsByIds", &TournamentStreams::courtsByIds)},
        {"courtsByTournament", streamMethod("courtsByTournament", &TournamentStreams::courtsByTournament)},
        {"courtIdsByTournament", streamMethod("courtIdsByTournament", &TournamentStreams::courtIdsByTournament)},
        {"courtsByMatch", streamMethod("courtsByMatch", &TournamentStreams::courtsByMatch)},
        {"activeMatchByCourt", streamMethod("activeMatchByCourt", &TournamentStreams::activeMatchByCourt)},
        {"unannouncedActiveMatches", streamMethod("unannouncedActiveMatches", &TournamentStreams::unannouncedActiveMatches)},
        {"activeMatchesByEntry", streamMethod("activeMatchesByEntry", &TournamentStreams::activeMatchesByEntry)},
        {"reannoucements", streamMethod("reannoucements", &TournamentStreams::reannoucements)},
        {"reannouncementsByMatch", streamMethod("reannouncementsByMatch", &TournamentStreams::reannouncementsByMatch)},    };
    // The table has static storage, so callers may keep this reference, or pointers to its rows,
    // until static objects are destroyed at program exit. Bind it to a reference: plain auto would
    // copy the whole map with every std::function in it.
    return calls;
}

}  // namespace qor::binding
