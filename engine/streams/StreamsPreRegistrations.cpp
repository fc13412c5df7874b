/*
 * Streams pre-registrations, the counts and entries derived from them, and entry fee payments. Ids
 * are checked, sources are named with or without a filter, and the read produces the answer anew.
 * Where an answer depends on more than one store, each of those stores is listed as a source,
 * since a change in an unlisted one would not refresh the stream.
 */
#include "engine/streams/DeclaredStream.h"
#include "engine/streams/RequireId.h"
#include "engine/streams/StreamFilters.h"
#include "engine/streams/TournamentStreams.h"

namespace qor {

using streams::declare;
using streams::holds;
using streams::on;
using streams::requireId;

namespace {

// The return type is deduced, so this definition has to stand before its first use.
auto ofDiscipline(const DisciplineId& disciplineId) {
    return
        [disciplineId](const PreRegistration& preRegistration) { return preRegistration.disciplineId == disciplineId; };
}

}  // namespace

// Covers the entry in both roles, as the registered entry and as a member of one.
Stream<std::vector<PreRegistration>> TournamentStreams::preRegistrationsByEntryId(const TournamentId& tournamentId,
                                                                                  const EntryId& entryId) const {
    requireId(tournamentId, "Tournament id");
    requireId(entryId, "Entry id");
    return declare(context_,
                   {{on(db_.preRegistrations.changes,
                        [tournamentId, entryId](const PreRegistration& preRegistration) {
                            // The parentheses matter because && binds tighter than ||. Without
                            // them, a pre-registration that holds the entry as a player would pass
                            // from any tournament. For P1, a team registration with playerIds [P1,
                            // P2] passes only if its tournament matches.
                            return preRegistration.tournamentId == tournamentId &&
                                   (preRegistration.entryId == entryId || holds(preRegistration.playerIds, entryId));
                        })}},
                   [this, tournamentId, entryId] { return reader_.preRegistrationsByEntryId(tournamentId, entryId); });
}

// Looks at the player list only, whereas preRegistrationsByEntryId also accepts a match on the
// registration's own entry id.
Stream<std::vector<PreRegistration>> TournamentStreams::preRegistrationsByPlayerId(const TournamentId& tournamentId,
                                                                                   const EntryId& playerId) const {
    requireId(tournamentId, "Tournament id");
    requireId(playerId, "Player id");
    return declare(
        context_,
        {{on(db_.preRegistrations.changes,
             [tournamentId, playerId](const PreRegistration& preRegistration) {
                 return preRegistration.tournamentId == tournamentId && holds(preRegistration.playerIds, playerId);
             })}},
        [this, tournamentId, playerId] { return reader_.preRegistrationsByPlayerId(tournamentId, playerId); });
}

// The filter leaves the discipline out, so a change to the same entry's registration in another
// discipline causes a read as well. The read receives all three ids and settles the answer; the
// optional is empty when nothing is found.
Stream<std::optional<PreRegistration>> TournamentStreams::preRegistrationByEntryIdAndDiscipline(
    const TournamentId& tournamentId, const EntryId& entryId, const DisciplineId& disciplineId) const {
    requireId(tournamentId, "Tournament id");
    requireId(entryId, "Entry id");
    requireId(disciplineId, "Discipline id");
    return declare(context_,
                   {{on(db_.preRegistrations.changes,
                        [tournamentId, entryId](const PreRegistration& preRegistration) {
                            return preRegistration.tournamentId == tournamentId && preRegistration.entryId == entryId;
                        })}},
                   [this, tournamentId, entryId, disciplineId] {
                       return reader_.preRegistrationByEntryIdAndDiscipline(tournamentId, entryId, disciplineId);
                   });
}

// Unfiltered, so registrations of other tournaments trigger a read too; the tournament id is
// applied there.
Stream<std::vector<EntryId>> TournamentStreams::allPreRegisteredPlayerIds(const TournamentId& tournamentId) const {
    return answerFor({on(db_.preRegistrations.changes)}, tournamentId, "Tournament id",
                     &TournamentReader::preRegisteredPlayerIdsByTournament);
}

Stream<std::vector<PreRegistration>> TournamentStreams::preRegistrationsByDiscipline(
    const DisciplineId& disciplineId) const {
    return answerFor({on(db_.preRegistrations.changes, ofDiscipline(disciplineId))}, disciplineId, "Discipline id",
                     &TournamentReader::preRegistrationsByDiscipline);
}

// Shares its source and filter with the full list and with the count below; the three differ only
// in the reader method. A change to ofDiscipline affects them together.
Stream<std::vector<EntryId>> TournamentStreams::preRegisteredEntriesByDiscipline(
    const DisciplineId& disciplineId) const {
    return answerFor({on(db_.preRegistrations.changes, ofDiscipline(disciplineId))}, disciplineId, "Discipline id",
                     &TournamentReader::preRegistrationEntryIdsByDiscipline);
}

Stream<std::size_t> TournamentStreams::preRegisteredEntryCountByDiscipline(const DisciplineId& disciplineId) const {
    return answerFor({on(db_.preRegistrations.changes, ofDiscipline(disciplineId))}, disciplineId, "Discipline id",
                     &TournamentReader::numberOfPreRegistrationEntriesByDiscipline);
}

// Listens to assignments as well as pre-registrations, so a change in either refreshes the number.
Stream<std::size_t> TournamentStreams::simplePreregisteredPlayerCount(const TournamentId& tournamentId) const {
    return answerFor({on(db_.preRegistrations.changes), on(db_.entries.assignmentChanges)}, tournamentId,
                     "Tournament id", &TournamentReader::simpleNumberOfPreRegisteredPlayers);
}

// Delivers text, not a number: with num 12 and waitingList 3 the value is "12 + 3". The two parts
// are not added up, and the second part is shown even when it is zero.
Stream<std::string> TournamentStreams::preRegisteredPlayerCount(const TournamentId& tournamentId) const {
    requireId(tournamentId, "Tournament id");
    return declare(context_, {{on(db_.preRegistrations.changes), on(db_.entries.assignmentChanges)}},
                   [this, tournamentId] {
                       const PreRegistrationCount count = reader_.numberOfPreRegisteredPlayers(tournamentId);
                       return std::to_string(count.num) + " + " + std::to_string(count.waitingList);
                   });
}

// The answer is made of entries, so the entry store is a source too; otherwise an edited entry
// would stay outdated until a registration or an assignment changed.
Stream<std::vector<Entry>> TournamentStreams::preRegistrationEntriesByTournament(
    const TournamentId& tournamentId) const {
    requireId(tournamentId, "Tournament id");
    return declare(context_,
                   {{on(db_.preRegistrations.changes), on(db_.entries.changes), on(db_.entries.assignmentChanges)}},
                   [this, tournamentId] { return reader_.preRegistrationEntriesByTournament(tournamentId); });
}

// Either a payment or an assignment of the player can alter the answer, and each source has a
// filter suited to its own change type. Neither filter checks the tournament, so a change
// elsewhere may cause a read that gives the same answer.
Stream<bool> TournamentStreams::hasUnPaidDisciplines(const TournamentId& tournamentId, const EntryId& playerId) const {
    requireId(tournamentId, "Tournament id");
    requireId(playerId, "Player id");
    return declare(
        context_,
        {{on(db_.entryFeePayments.changes,
             [playerId](const EntryFeePayment& payment) { return payment.playerId == playerId; }),
          on(db_.entries.assignmentChanges,
             [playerId](const EntryAssignment& assignment) { return holds(assignment.playerIds, playerId); })}},
        [this, tournamentId, playerId] { return reader_.hasUnPaidDisciplines(tournamentId, playerId); });
}

namespace {

// One payment belongs to a player and a discipline together, so both must match. As the return
// type is deduced, this must stay above entryFeePaymentByPlayerAndDiscipline.
auto paymentOf(const EntryId& playerId, const DisciplineId& disciplineId) {
    return [playerId, disciplineId](const EntryFeePayment& payment) {
        return payment.playerId == playerId && payment.disciplineId == disciplineId;
    };
}

}  // namespace

// Takes no tournament id; player and discipline alone select the payment. A missing payment is
// delivered as an empty optional, which isDisciplineUnpaid relies on.
Stream<std::optional<EntryFeePayment>> TournamentStreams::entryFeePaymentByPlayerAndDiscipline(
    const EntryId& playerId, const DisciplineId& disciplineId) const {
    requireId(playerId, "Player id");
    requireId(disciplineId, "Discipline id");
    return declare(context_, {{on(db_.entryFeePayments.changes, paymentOf(playerId, disciplineId))}},
                   [this, playerId, disciplineId] {
                       return reader_.entryFeePaymentByPlayerAndDiscipline(playerId, disciplineId);
                   });
}

// Derived from the payment stream, which also does the id checks. No payment gives true, a payment
// with paid false gives true, and only one with paid true gives false. The null test must come
// first, because reading paid from an empty optional is undefined.
Stream<bool> TournamentStreams::isDisciplineUnpaid(const EntryId& playerId, const DisciplineId& disciplineId) const {
    return entryFeePaymentByPlayerAndDiscipline(playerId, disciplineId)
        .map([](const std::optional<EntryFeePayment>& payment) { return !payment || !payment->paid; });
}

}  // namespace qor
