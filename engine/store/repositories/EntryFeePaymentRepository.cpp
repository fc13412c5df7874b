/*
 * Stores and finds the payments of entry fees, with a record tied to a player and a discipline.
 * That pair gives both the record id and the query by which a payment is recognised, so the two
 * must be changed together. Reads return decoded records, and replacing a player stores his
 * payments again under new ids.
 */
#include "engine/store/repositories/EntryFeePaymentRepository.h"

#include "engine/records/RecordIds.h"

namespace qor {

EntryFeePaymentRepository::EntryFeePaymentRepository(store::DocumentStore& store, bool streamsEnabled)
    : RecordRepository(store, "entry-fee-payments", std::nullopt, {"tournamentId"}, streamsEnabled) {}

std::string EntryFeePaymentRepository::createId(const EntryId& playerId, const DisciplineId& disciplineId) {
    return entryFeePaymentId(playerId, disciplineId);
}

store::Query EntryFeePaymentRepository::ofPlayerAndDiscipline(const EntryId& playerId,
                                                              const DisciplineId& disciplineId) const {
    return query().whereEquals("playerId", playerId.str()).whereEquals("disciplineId", disciplineId.str());
}

// Tells the base which stored record a payment stands for: the one with the same player and
// discipline, whatever id or tournament it carries.
store::Query EntryFeePaymentRepository::sameRecord(const EntryFeePayment& payment) const {
    return ofPlayerAndDiscipline(payment.playerId, payment.disciplineId);
}

std::vector<EntryFeePayment> EntryFeePaymentRepository::findByPlayerId(const TournamentId& tournamentId,
                                                                       const EntryId& playerId) const {
    return recordsOf(query().whereEquals("tournamentId", tournamentId.str()).whereEquals("playerId", playerId.str()));
}

std::optional<EntryFeePayment> EntryFeePaymentRepository::findByPlayerAndDiscipline(
    const EntryId& playerId, const DisciplineId& disciplineId) const {
    return firstOf(ofPlayerAndDiscipline(playerId, disciplineId));
}

std::vector<EntryFeePayment> EntryFeePaymentRepository::findByTournament(const TournamentId& tournamentId) const {
    return recordsOf(query().whereEquals("tournamentId", tournamentId.str()));
}

void EntryFeePaymentRepository::replaceEntryInDiscipline(const DisciplineId& disciplineId, const EntryId& oldPlayerId,
                                                         const EntryId& newPlayerId) {
    // Read before the removal, as the loop below stores these records again from the copies.
    const auto payments = recordsOf(ofPlayerAndDiscipline(oldPlayerId, disciplineId));
    removeFound(ofPlayerAndDiscipline(oldPlayerId, disciplineId));
    // Taken by value, so player and id can be changed. Both must change: the id is made from the
    // player, and the other fields carry over.
    for (EntryFeePayment payment : payments) {
        payment.playerId = newPlayerId;
        payment.id = createId(newPlayerId, disciplineId);
        records_.insert(payment.toJson());
        announce(changes, payment);
    }
}

// Covers the payments of every player in the discipline; without a payment nothing is removed.
void EntryFeePaymentRepository::removeByDisciplineId(const DisciplineId& disciplineId) {
    removeFound(query().whereEquals("disciplineId", disciplineId.str()));
}

}  // namespace qor
