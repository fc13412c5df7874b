/*
 * Records changes to entries, their assignments to stages and groups, their pre-registrations and
 * their fee payments. The operations that bring in entries share one path: repeated ids are
 * dropped, entries that fit the discipline are picked, unknown ones are recorded, and only then
 * are the fitting ones assigned or pre-registered. The other operations mostly check their ids and
 * record a single change. Each public operation opens its own atomic run, and the helper
 * recordNewEntries relies on its caller having done so.
 */
#include <set>

#include "engine/changes/ChangeBuilders.h"
#include "engine/writer/IdValidationError.h"
#include "engine/writer/TournamentWriter.h"

namespace qor {
namespace {

// The first entry of each id.
std::vector<Entry> distinctEntries(const std::vector<Entry>& entries) {
    // The set only answers whether an id was met before; the vector keeps the order of the input.
    // For ids A, B, A the result is A, B, and whatever the second A carried is dropped.
    std::set<EntryId> seen;
    std::vector<Entry> distinct;
    for (const Entry& entry : entries) {
        if (seen.insert(entry.id).second) distinct.push_back(entry);
    }
    return distinct;
}

// The ids of the given entries the discipline can take; given entries of which
// none fits are refused.
std::vector<EntryId> fittingEntryIds(const std::vector<Entry>& entries, const Discipline& discipline) {
    std::vector<EntryId> fitting;
    for (const Entry& entry : distinctEntries(entries)) {
        if (fitsEntryType(entry, discipline.entryType)) fitting.push_back(entry.id);
    }
    // An empty input is allowed and gives an empty result, so callers may read an empty result as
    // "no entries were given". Three entries of which one fits give one id and no error; three of
    // which none fits throw.
    if (!entries.empty() && fitting.empty())
        throw NoFittingEntryError(toString(discipline.entryType), discipline.id.str());
    return fitting;
}

// Loads the discipline instead of just checking its id, because the callers need its entry type. A
// missing one fails under the same field name the callers use for the parameter.
Discipline requireDiscipline(const TournamentDatabase& database, const DisciplineId& disciplineId) {
    std::optional<Discipline> discipline = database.disciplines.findById(disciplineId);
    if (!discipline) throw IdValidationError::notFound("disciplineId", disciplineId.str());
    return *discipline;
}

}  // namespace

// Records the entries the store does not know yet. Must be called inside an atomic run, as it
// opens none.
void TournamentWriter::recordNewEntries(const std::vector<Entry>& entries) {
    std::vector<Entry> fresh;
    for (const Entry& entry : distinctEntries(entries)) {
        // Only the id decides: an entry that is already stored is skipped even when the given one
        // has other data, so this never serves as an update.
        if (!database_.entries.findById(entry.id)) fresh.push_back(entry);
    }
    if (fresh.empty()) return;
    // Only the fresh entries are checked, but against the whole given list, so a new team may
    // arrive together with its new players. The check comes before the record, so a missing member
    // stops the addition.
    check_.teamMembers(fresh, entries);
    record(changes::addEntries(fresh));
}

void TournamentWriter::addEntry(const Entry& entry) {
    handler_.runAtomically([&] {
        // Leaves only the lambda; the atomic run then ends normally without a change.
        if (database_.entries.findById(entry.id)) return;
        // The entry is the only one given, so the members of a new team must be stored already. A
        // team with new players has to go through addEntries.
        check_.teamMembers({entry}, {entry});
        record(changes::addEntry(entry));
    });
}

void TournamentWriter::addEntries(const std::vector<Entry>& entries) {
    handler_.runAtomically([&] { recordNewEntries(entries); });
}

void TournamentWriter::addEntriesToDiscipline(const std::vector<Entry>& entries, const TournamentId& tournamentId,
                                              const DisciplineId& disciplineId, const std::optional<StageId>& stageId,
                                              const std::optional<GroupId>& groupId,
                                              const std::optional<EntryMeta>& meta) {
    handler_.runAtomically([&] {
        check_.tournament(tournamentId);
        const Discipline discipline = requireDiscipline(database_, disciplineId);
        check_.stage(stageId);
        check_.group(groupId);
        // Runs before anything is recorded, so a list in which nothing fits adds no entries
        // either.
        const std::vector<EntryId> fitting = fittingEntryIds(entries, discipline);
        std::optional<StageId> target = stageId;
        // The default stage is looked up only when there is something to assign. With an empty
        // entry list, a discipline without stages is therefore not an error.
        if (!fitting.empty() && !target) {
            const std::vector<Stage> stages = database_.stages.findByDiscipline(disciplineId);
            if (stages.empty()) throw NoStageError(disciplineId.str());
            target = stages.front().id;
        }
        // Takes all given entries, not just the fitting ones, and comes first because the
        // assignment refers to the entries by id. With five given, two of them stored and four
        // fitting, three are added and four are assigned.
        recordNewEntries(entries);
        // A non-empty fitting list guarantees that target is set, since the block above either
        // fills it or throws. The false is replaceOrder, which leaves the order of the entries
        // already there alone.
        if (!fitting.empty())
            record(changes::assignEntries(fitting, tournamentId, disciplineId, *target, groupId, false, meta));
    });
}

void TournamentWriter::addEntriesToDisciplinePreRegistration(const std::vector<Entry>& entries,
                                                             const TournamentId& tournamentId,
                                                             const DisciplineId& disciplineId, std::optional<int> order,
                                                             const std::optional<EntryMeta>& meta) {
    handler_.runAtomically([&] {
        check_.tournament(tournamentId);
        const std::vector<EntryId> fitting = fittingEntryIds(entries, requireDiscipline(database_, disciplineId));
        recordNewEntries(entries);
        std::vector<EntryId> waiting;
        // Entries already pre-registered in this discipline are left out, so their order and meta
        // are not recorded again. If A, B and C fit and B is registered, A and C remain.
        for (const EntryId& entryId : fitting) {
            if (!database_.preRegistrations.findByEntryIdAndDiscipline(tournamentId, entryId, disciplineId))
                waiting.push_back(entryId);
        }
        if (!waiting.empty()) record(changes::addPreRegistration(waiting, tournamentId, disciplineId, order, meta));
    });
}

void TournamentWriter::assignEntries(const std::vector<EntryId>& entryIds, const TournamentId& tournamentId,
                                     const DisciplineId& disciplineId, const StageId& stageId,
                                     const std::optional<GroupId>& groupId, bool replaceOrder,
                                     const std::optional<EntryMeta>& meta) {
    handler_.runAtomically([&] {
        check_.entries(entryIds);
        check_.tournament(tournamentId);
        check_.discipline(disciplineId);
        check_.stage(stageId);
        check_.group(groupId);
        // The checks above run for an empty list too, so a wrong stage or group id still fails
        // even when there is nothing to assign.
        if (!entryIds.empty())
            record(changes::assignEntries(entryIds, tournamentId, disciplineId, stageId, groupId, replaceOrder, meta));
    });
}

void TournamentWriter::updateEntryAssignments(const std::vector<EntryId>& entryIds, const StageId& stageId,
                                              const std::optional<GroupId>& groupId, bool replaceOrder) {
    handler_.runAtomically([&] {
        check_.entries(entryIds);
        check_.stage(stageId);
        check_.group(groupId);
        record(changes::updateEntryAssignments(entryIds, stageId, groupId, replaceOrder));
    });
}

void TournamentWriter::unassignEntries(const std::vector<EntryId>& entryIds, const DisciplineId& disciplineId) {
    handler_.runAtomically([&] {
        check_.entries(entryIds);
        check_.discipline(disciplineId);
        if (!entryIds.empty()) record(changes::unassignEntries(entryIds, disciplineId));
    });
}

void TournamentWriter::updateAssignmentOrder(const std::vector<EntryId>& entryIds, const DisciplineId& disciplineId,
                                             const StageId& stageId) {
    handler_.runAtomically([&] {
        check_.entries(entryIds);
        check_.discipline(disciplineId);
        check_.stage(stageId);
        // The order of the assignments is recorded as the check-in order of the stage.
        if (!entryIds.empty()) record(changes::updateCheckInOrder(entryIds, disciplineId, stageId));
    });
}

void TournamentWriter::updateDrawOrder(const GroupId& groupId, const std::vector<EntryId>& entryIds) {
    handler_.runAtomically([&] {
        check_.group(groupId);
        check_.entries(entryIds);
        if (!entryIds.empty()) record(changes::updateDrawOrder(groupId, entryIds));
    });
}

void TournamentWriter::updateEntryBuckets(const EntryId& entryId, const DisciplineId& disciplineId,
                                          const StageId& stageId,
                                          const std::vector<BucketAssignment>& bucketAssignments) {
    handler_.runAtomically([&] {
        check_.entry(entryId);
        check_.discipline(disciplineId);
        check_.stage(stageId);
        // The bucket assignments are passed on as given, an empty list included.
        record(changes::updateEntryBuckets(entryId, disciplineId, stageId, bucketAssignments));
    });
}

void TournamentWriter::moveEntryToDiscipline(const EntryId& entryId, const DisciplineId& fromDisciplineId,
                                             const StageId& fromStageId, const DisciplineId& toDisciplineId,
                                             const StageId& toStageId, const std::optional<GroupId>& groupId) {
    handler_.runAtomically([&] {
        check_.entry(entryId);
        // The labels tell the two disciplines and the two stages apart in the checks, which
        // otherwise could not say which side was wrong.
        check_.discipline(fromDisciplineId, "fromDisciplineId");
        check_.stage(fromStageId, "fromStageId");
        check_.discipline(toDisciplineId, "toDisciplineId");
        check_.stage(toStageId, "toStageId");
        check_.group(groupId);
        // Leaving the old place and taking the new one form a single change rather than an
        // unassign followed by an assign.
        record(
            changes::moveEntryToDiscipline(entryId, fromDisciplineId, fromStageId, toDisciplineId, toStageId, groupId));
    });
}

void TournamentWriter::replaceEntryInDiscipline(const DisciplineId& disciplineId, const EntryId& oldEntryId,
                                                const EntryId& newEntryId) {
    handler_.runAtomically([&] {
        check_.discipline(disciplineId);
        check_.entry(newEntryId, "newEntryId");
        // The change needs the stage ids spelled out, so they are collected from the store here; a
        // stage added to the discipline later is not covered.
        std::vector<StageId> stageIds;
        for (const Stage& stage : database_.stages.findByDiscipline(disciplineId)) stageIds.push_back(stage.id);
        record(changes::replaceEntryInDiscipline(disciplineId, stageIds, oldEntryId, newEntryId));
    });
}

void TournamentWriter::removeEntry(const EntryId& entryId) {
    // The try sits outside the atomic run, so an exception first passes through the handler, which
    // drops the changes, and is caught only afterwards. Callers get no sign of the failure, and
    // the log line holds the entry id but not the cause.
    try {
        handler_.runAtomically([&] {
            check_.entry(entryId);
            record(changes::removeEntry(entryId));
        });
    } catch (const std::exception&) {
        log_->error("Failed to remove entry: " + entryId.str());
    }
}

void TournamentWriter::markParticipant(const EntryId& entryId, const std::optional<std::string>& color, bool isPublic,
                                       bool glow) {
    handler_.runAtomically([&] {
        // An unknown entry is passed over without an error, whereas pauseEntry and the others
        // check the id.
        if (database_.entries.findById(entryId)) record(changes::markEntry(entryId, color, isPublic, glow));
    });
}

void TournamentWriter::pauseEntry(const EntryId& entryId) {
    handler_.runAtomically([&] {
        check_.entry(entryId);
        record(changes::pauseEntry(entryId));
    });
}

void TournamentWriter::unpauseEntry(const EntryId& entryId) {
    handler_.runAtomically([&] {
        check_.entry(entryId);
        record(changes::unpauseEntry(entryId));
    });
}

// Applies to one discipline, while pauseEntry takes the entry alone.
void TournamentWriter::deactivateEntry(const EntryId& entryId, const DisciplineId& disciplineId) {
    handler_.runAtomically([&] {
        check_.entry(entryId);
        check_.discipline(disciplineId);
        record(changes::deactivateEntry(entryId, disciplineId));
    });
}

void TournamentWriter::reactivateEntry(const EntryId& entryId, const DisciplineId& disciplineId) {
    handler_.runAtomically([&] {
        check_.entry(entryId);
        check_.discipline(disciplineId);
        record(changes::reactivateEntry(entryId, disciplineId));
    });
}

void TournamentWriter::updatePreRegistrationBuckets(const EntryId& entryId, const DisciplineId& disciplineId,
                                                    const std::vector<BucketAssignment>& bucketAssignments) {
    handler_.runAtomically([&] {
        check_.entry(entryId);
        check_.discipline(disciplineId);
        record(changes::updatePreRegistrationBuckets(entryId, disciplineId, bucketAssignments));
    });
}

void TournamentWriter::savePreRegistrationOrder(const std::vector<EntryId>& entryIds,
                                                const DisciplineId& disciplineId) {
    handler_.runAtomically([&] {
        check_.entries(entryIds);
        check_.discipline(disciplineId);
        if (!entryIds.empty()) record(changes::updatePreRegistrationOrder(entryIds, disciplineId));
    });
}

void TournamentWriter::removePreRegistration(const std::vector<EntryId>& entryIds, const DisciplineId& disciplineId) {
    handler_.runAtomically([&] {
        check_.entries(entryIds);
        check_.discipline(disciplineId);
        if (!entryIds.empty()) record(changes::removePreRegistration(entryIds, disciplineId));
    });
}

void TournamentWriter::markDisciplinesAsPaid(const TournamentId& tournamentId, const EntryId& playerId,
                                             const std::vector<PaymentFlag>& paymentFlags) {
    handler_.runAtomically([&] {
        check_.tournament(tournamentId);
        std::vector<PaymentFlag> differing;
        for (const PaymentFlag& flag : paymentFlags) {
            const auto stored = database_.entryFeePayments.findByPlayerAndDiscipline(playerId, flag.disciplineId);
            // A discipline without a stored payment counts as differing, even when the flag says
            // unpaid. Say D1 is stored as paid, D2 is not stored and D3 is stored as unpaid: flags
            // of paid, unpaid and paid record D2 and D3 only.
            if (!stored || stored->paid != flag.paid) differing.push_back(flag);
        }
        // When all flags match the store, no change is recorded, so sending the same flags again
        // once they are stored has no effect.
        if (!differing.empty()) record(changes::markDisciplinesPaid(playerId, differing));
    });
}

}  // namespace qor
