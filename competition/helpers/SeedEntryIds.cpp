/*
 * Walks a schedule round by round and side by side, gathering each id once. A set decides whether
 * an id is new while a list keeps the order of first meeting, which the set alone would lose.
 */
#include "competition/helpers/SeedEntryIds.h"

#include <unordered_set>
#include <utility>
#include <variant>

#include "competition/helpers/SideKeys.h"

namespace qor {
namespace {

class DistinctIds {
public:
    void add(const EntryId& id) {
        if (seen_.insert(id).second) ids_.push_back(id);
    }
    // Moves the list out while seen_ stays filled, so the collector is finished after this call.
    std::vector<EntryId> take() { return std::move(ids_); }

private:
    std::unordered_set<EntryId> seen_;
    std::vector<EntryId> ids_;
};

}  // namespace

std::vector<EntryId> seedEntryIds(const Schedule& schedule, bool flattenTeams) {
    DistinctIds ids;
    for (const ModeRound& round : schedule) {
        for (const ModeMatch& match : round) {
            for (const MatchSide& side : match) {
                if (const auto* id = std::get_if<EntryId>(&side)) {
                    if (!id->empty()) ids.add(*id);
                } else if (const auto* players = std::get_if<std::vector<EntrySlot>>(&side)) {
                    if (players->empty()) continue;
                    if (!flattenTeams) {
                        // The key sorts its players, so the same partners drawn in another order
                        // count as one team.
                        ids.add(EntryId(entryKey(side)));
                        continue;
                    }
                    for (const EntryId& player : filledIds(*players)) ids.add(player);
                }
            }
        }
    }
    return ids.take();
}

}  // namespace qor
