/*
 * Brings the entry fee payments in line with one change. The change's kind selects a branch, which
 * reads its own fields through the FieldReader and passes them to the payment store; kinds without
 * a branch leave the store alone. Marking payments is the one case with steps of its own, because
 * each flag needs a discipline lookup before its record can be built.
 */
#include "engine/changes/appliers/EntryFeePaymentApplier.h"

#include <optional>
#include <vector>

#include "engine/changes/appliers/ChangeFieldReader.h"
#include "engine/records/RecordIds.h"
#include "engine/store/NotFoundError.h"

namespace qor::changes {
namespace {

// Flag by flag: each payment takes its tournament from its discipline.
void markDisciplinesPaid(TournamentDatabase& database, const FieldReader& fields) {
    const auto playerId = fields.get<EntryId>("playerId");
    for (const PaymentFlag& flag : fields.get<std::vector<PaymentFlag>>("paymentFlags")) {
        const std::optional<Discipline> discipline = database.disciplines.findById(flag.disciplineId);
        // Flags are handled one at a time, so with flags for two known disciplines and then an
        // unknown one, the first two payments are already saved when this throws.
        if (!discipline) throw store::NotFoundError("Discipline not found: " + flag.disciplineId.str());
        // The id is built from player and discipline alone, so marking the same pair again
        // addresses the same record. A flag with paid = false is saved as a record too; it does
        // not delete one.
        database.entryFeePayments.saveAll({EntryFeePayment{.id = entryFeePaymentId(playerId, flag.disciplineId),
                                                           .tournamentId = discipline->tournamentId,
                                                           .disciplineId = flag.disciplineId,
                                                           .playerId = playerId,
                                                           .paid = flag.paid}});
    }
}

}  // namespace

void applyToEntryFeePayments(TournamentDatabase& database, const Change& change) {
    const FieldReader fields = readFields(change);
    switch (change.kind) {
        case ChangeKind::RemoveDiscipline:
            database.entryFeePayments.removeByDisciplineId(fields.get<DisciplineId>("disciplineId"));
            break;
        case ChangeKind::MarkDisciplinesPaid:
            markDisciplinesPaid(database, fields);
            break;
        case ChangeKind::ReplaceEntryInDiscipline:
            database.entryFeePayments.replaceEntryInDiscipline(fields.get<DisciplineId>("disciplineId"),
                                                               fields.get<EntryId>("oldEntryId"),
                                                               fields.get<EntryId>("newEntryId"));
            break;
        default:
            break;
    }
}

}  // namespace qor::changes
