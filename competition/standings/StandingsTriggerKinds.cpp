/*
 * Decides whether a transaction can alter standings by matching the kind of each change against a
 * fixed list. One match is enough, and a transaction without changes gives false.
 */
#include "competition/standings/StandingsTriggerKinds.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/records/RecordFormatError.h"

namespace qor {
namespace {

// A kind left out here causes no recomputation by itself, so a new kind that affects the standings
// input has to be added.
constexpr std::array kTriggerKinds{
    ChangeKind::RemoveRound,     ChangeKind::UpdateMatch,
    ChangeKind::AddMatches,      ChangeKind::PauseEntry,
    ChangeKind::UnpauseEntry,    ChangeKind::DeactivateEntry,
    ChangeKind::ReactivateEntry, ChangeKind::AddEntries,
    ChangeKind::AssignEntries,   ChangeKind::UpdateEntryAssignments,
    ChangeKind::UnassignEntries, ChangeKind::UpdateCheckInOrder,
    ChangeKind::UpdateDrawOrder, ChangeKind::MoveEntryToDiscipline,
    ChangeKind::UpdateStage,     ChangeKind::ReplaceEntryInDiscipline,
};

bool isTriggerChange(const Json& change) {
    const auto kind = change.find("change");
    // Changes are raw JSON: one without a textual `change` member is passed over.
    if (kind == change.end() || !kind->is_string()) return false;
    try {
        return changesStandings(parseChangeKind(kind->get<std::string>()));
    } catch (const RecordFormatError&) {
        // An unknown kind must not stop the search through the remaining changes.
        return false;
    }
}

}  // namespace

bool changesStandings(ChangeKind kind) {
    return std::find(kTriggerKinds.begin(), kTriggerKinds.end(), kind) != kTriggerKinds.end();
}

bool changesStandings(const Transaction& transaction) {
    return std::any_of(transaction.changes.begin(), transaction.changes.end(), isTriggerChange);
}

}  // namespace qor
