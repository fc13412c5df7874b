/*
 * Rewrites the changes of an old transaction into the shape the current code reads. Each change is
 * sorted by its kind: entry replacements gain a list of stages looked up in the store, and added
 * or updated stages and groups have their single discipline turned into a list. Other kinds pass
 * through untouched. The work is done on the function's own copy of the transaction.
 */
#include "engine/persistence/TransactionMigration.h"

#include <string>
#include <utility>

#include "engine/changes/Change.h"
#include "engine/persistence/StoredChangeKind.h"

namespace qor {
namespace {

constexpr int kFirstFormat = 1;

bool isKind(const std::string& text, ChangeKind kind) {
    return text == changeKindName(kind);
}

// Format 1 replaced an entry in the whole discipline; the current form names its stages.
void addDisciplineStages(Json& change, const TournamentDatabase& database) {
    // Stays an empty list when disciplineId is missing or not a string. The stages are those
    // stored before this transaction's changes are applied, since replay migrates it as a whole
    // first.
    Json stageIds = Json::array();
    const auto disciplineId = change.find("disciplineId");
    if (disciplineId != change.end() && disciplineId->is_string()) {
        for (const Stage& stage : database.stages.findByDiscipline(DisciplineId(disciplineId->get<std::string>())))
            stageIds.push_back(stage.id.str());
    }
    Change migrated = Change::fromJson(change);
    migrated.fields["stageIds"] = std::move(stageIds);
    change = migrated.toJson();
}

// Format 1 gave stages and groups one discipline.
void listDiscipline(Json& change, const char* recordMember) {
    const auto record = change.find(recordMember);
    if (record == change.end() || !record->is_object()) return;
    // A record without a discipline, or with null, is left as it is and gets no list.
    const auto disciplineId = record->find("disciplineId");
    if (disciplineId == record->end() || disciplineId->is_null()) return;
    // Copied before the erase, which makes the iterator invalid. A disciplineId of "d1" becomes
    // disciplineIds ["d1"].
    Json disciplineIds = Json::array({*disciplineId});
    record->erase("disciplineId");
    (*record)["disciplineIds"] = std::move(disciplineIds);
}

void migrateChange(Json& change, const TournamentDatabase& database) {
    const std::string kind = storedChangeKind(change);
    if (isKind(kind, ChangeKind::ReplaceEntryInDiscipline)) {
        addDisciplineStages(change, database);
    } else if (isKind(kind, ChangeKind::AddGroup) || isKind(kind, ChangeKind::UpdateGroup)) {
        listDiscipline(change, "group");
    } else if (isKind(kind, ChangeKind::AddStage) || isKind(kind, ChangeKind::UpdateStage)) {
        listDiscipline(change, "stage");
    }
}

}  // namespace

Transaction toCurrentFormat(Transaction transaction, const TournamentDatabase& database) {
    // A missing format is handled like format 1.
    if (transaction.format && *transaction.format != kFirstFormat) return transaction;
    for (Json& change : transaction.changes) migrateChange(change, database);
    transaction.format = kTransactionFormat;
    return transaction;
}

}  // namespace qor
