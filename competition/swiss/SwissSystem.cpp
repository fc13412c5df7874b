/*
 * Draws a whole Swiss round for the given entries. With no rounds yet, the order of the list alone
 * decides; afterwards calculateSwissSystem builds a history and a pool, lets completeMatching
 * search for the pairs and the bye, and turns pool positions back into matches. That round is then
 * checked for doubles and gaps before it is sorted. Entries must come in standings order, since
 * their positions serve as ranks throughout.
 */
#include "competition/swiss/SwissSystem.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "competition/swiss/CompleteMatching.h"
#include "competition/swiss/LookAhead.h"
#include "competition/swiss/RoundHistory.h"
#include "competition/swiss/SwissMatchingError.h"
#include "competition/swiss/SwissPool.h"

namespace qor::swiss {
namespace {

ModeMatch matchOf(const EntryId& left, const EntryId& right) {
    return ModeMatch{MatchSide{left}, MatchSide{right}};
}

ModeMatch byeOf(const EntryId& entry) {
    return ModeMatch{MatchSide{entry}};
}

const EntryId* entryOf(const MatchSide& side) {
    return std::get_if<EntryId>(&side);
}

}  // namespace

ModeRound firstRound(const std::vector<EntryId>& entries, SwissStyle style) {
    const std::size_t pairs = entries.size() / 2;
    ModeRound round;
    for (std::size_t index = 0; index < pairs; ++index) {
        // Seven entries make three pairs: Dutch gives 0-3, 1-4, 2-5 and Monrad 0-1, 2-3, 4-5,
        // which leaves entry 6 for the bye.
        if (style == SwissStyle::Dutch) {
            round.push_back(matchOf(entries[index], entries[pairs + index]));
        } else {
            round.push_back(matchOf(entries[2 * index], entries[2 * index + 1]));
        }
    }
    if (entries.size() % 2 == 1) round.push_back(byeOf(entries.back()));
    return round;
}

ModeRound calculateSwissSystem(const std::vector<EntryId>& entries, const Schedule& rounds, const Winners& winners,
                               const SwissDraw& draw, SearchStats* stats) {
    if (rounds.empty()) return firstRound(entries, draw.style);
    const std::vector<EntryId>& group = draw.allEntries.empty() ? entries : draw.allEntries;
    // The pool asks the history about each of its entries, so those that allEntries does not list
    // must be added as well.
    std::vector<EntryId> everyone = group;
    everyone.insert(everyone.end(), entries.begin(), entries.end());
    const RoundHistory history(everyone, rounds, winners);
    const SwissPool pool(entries, history, draw.style);

    RoundCheck check;
    // check refers to this variable, so it has to live until completeMatching has returned.
    // Without look-ahead, check stays empty.
    std::optional<LookAhead> lookAhead;
    if (draw.lookAhead) {
        lookAhead.emplace(group, history, pool, stats);
        check = [&lookAhead](const std::vector<Pair>& pairs, int bye) { return lookAhead->accepts(pairs, bye); };
    }
    const std::optional<PoolRound> found = completeMatching(pool, check, stats);
    // The caller gets an empty round when no pairing was found.
    if (!found) return {};

    ModeRound round;
    for (const Pair& pair : found->pairs) {
        // The lower position is the better place, so the better placed entry goes on the left.
        const auto [left, right] = std::minmax(pair.first, pair.second);
        round.push_back(matchOf(pool.entry(left), pool.entry(right)));
    }
    if (found->bye >= 0) round.push_back(byeOf(pool.entry(found->bye)));
    isCompleteRound(round, entries);
    sortMatchesByStandings(round, entries);
    return round;
}

// Gives no answer back: a round that fails the check throws SwissMatchingError, and returning
// normally means that it passed.
void isCompleteRound(const ModeRound& round, const std::vector<EntryId>& entries) {
    std::unordered_set<EntryId> placed;
    for (const ModeMatch& match : round) {
        for (const MatchSide& side : match) {
            const EntryId* entry = entryOf(side);
            if (entry && !placed.insert(*entry).second) {
                throw SwissMatchingError("entry placed twice within one round");
            }
        }
    }
    const std::unordered_set<EntryId> expected(entries.begin(), entries.end());
    std::size_t covered = 0;
    for (const EntryId& entry : placed) covered += expected.contains(entry) ? 1 : 0;
    // covered catches an entry left out, and the size of placed catches a stranger: for entries A,
    // B, C, a round of A, B, C, D covers 3 of 3 but places 4, so it throws.
    if (covered != expected.size() || placed.size() != expected.size()) {
        throw SwissMatchingError("round covers " + std::to_string(covered) + " of " + std::to_string(expected.size()) +
                                 " entries");
    }
}

void sortMatchesByStandings(ModeRound& round, const std::vector<EntryId>& entries) {
    std::unordered_map<EntryId, std::size_t> positions;
    for (std::size_t index = 0; index < entries.size(); ++index) positions.try_emplace(entries[index], index);
    const auto bestPlace = [&positions](const ModeMatch& match) {
        // A match without any known entry keeps this value and so ranks behind the places of all
        // known entries.
        std::size_t best = positions.size();
        for (const MatchSide& side : match) {
            const EntryId* entry = entryOf(side);
            if (!entry) continue;
            const auto found = positions.find(*entry);
            if (found != positions.end()) best = std::min(best, found->second);
        }
        return best;
    };
    std::stable_sort(round.begin(), round.end(), [&bestPlace](const ModeMatch& a, const ModeMatch& b) {
        // Pairs come before byes, however high the entry with the bye stands.
        if (a.size() != b.size()) return a.size() > b.size();
        return bestPlace(a) < bestPlace(b);
    });
}

}  // namespace qor::swiss
