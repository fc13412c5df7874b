/*
 * Computes the meetings of a rotation from entry numbers instead of storing them. getPermutations
 * derives a base run, a cycle and a copy count from the number of entries; PairList works out
 * single pairs from these on demand. roundRobinRound reads one round's slice of that list and
 * turns its numbers into entry ids, while calculatePairs writes out the whole list. Nothing is
 * kept between calls.
 */
#include "competition/roundrobin/RoundRobinService.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

namespace qor {
namespace {

// The pair list read in place, so that a round costs its own pairs only:
// value i lies in copy i / base length, where copy 0 is the base itself and
// copy q moves every number but 1 q places along the cycle.
class PairList {
public:
    // Both vectors are held by reference and must outlive the list. A negative count becomes 0
    // here, since the cast would wrap it to a huge size before the check below throws.
    PairList(const std::vector<int>& base, const std::vector<int>& cycle, int copies)
        : base_(base), cycle_(cycle), copies_(copies < 0 ? 0 : static_cast<std::size_t>(copies)) {
        if (copies < 0) throw std::invalid_argument("A pair list cannot have fewer than 0 copies");
        if (base_.size() % 2 != 0) throw std::invalid_argument("A pair list needs an even base");
        for (std::size_t place = 0; place < cycle_.size(); ++place) places_.emplace(cycle_[place], place);
        // Without copies no number is looked up in the cycle, so the base may hold numbers the
        // cycle lacks.
        if (copies_ == 0) return;
        for (const int number : base_) {
            if (number != 1 && !places_.contains(number)) {
                throw std::invalid_argument("Entry number " + std::to_string(number) + " is not in the cycle");
            }
        }
    }

    std::size_t size() const { return base_.size() / 2 * (copies_ + 1); }

    NumberPair operator[](std::size_t pair) const { return {value(2 * pair), value(2 * pair + 1)}; }

private:
    int value(std::size_t index) const {
        const std::size_t copy = index / base_.size();
        const int number = base_[index % base_.size()];
        if (copy == 0 || number == 1) return number;
        // With four entries the cycle is 3, 4, 2, so copy 1 turns 1-2 and 3-4 into 1-3 and 4-2.
        return cycle_[(places_.at(number) + copy) % cycle_.size()];
    }

    const std::vector<int>& base_;
    const std::vector<int>& cycle_;
    std::size_t copies_;
    std::unordered_map<int, std::size_t> places_;
};

}  // namespace

int RoundRobinService::getNumberOfRoundRobinRounds(std::size_t entryCount) {
    if (entryCount < 2) return 0;
    return static_cast<int>(entryCount % 2 == 0 ? entryCount - 1 : entryCount);
}

RotationPlan RoundRobinService::getPermutations(std::size_t entryCount) {
    RotationPlan plan;
    if (entryCount < 2) return plan;
    const int n = static_cast<int>(entryCount);
    const bool even = n % 2 == 0;
    // An odd run cannot be cut into pairs, so it is written twice: five entries give 1-2, 3-4,
    // 5-1, 2-3, 4-5.
    const int runs = even ? 1 : 2;
    for (int run = 0; run < runs; ++run) {
        for (int number = 1; number <= n; ++number) plan.base.push_back(number);
    }
    // Odd numbers up, then the largest of the other parity, then even numbers down.
    const int risingEnd = even ? n - 1 : n;
    const int turn = even ? n : n - 1;
    for (int number = 3; number <= risingEnd; number += 2) plan.cycle.push_back(number);
    plan.cycle.push_back(turn);
    for (int number = turn - 2; number >= 2; number -= 2) plan.cycle.push_back(number);
    // Base and copies together hold n * (n - 1) / 2 pairs, one per meeting: 3 times 2 for n = 4, 2
    // times 5 for n = 5.
    plan.copies = even ? n - 2 : (n - 3) / 2;
    return plan;
}

std::vector<NumberPair> RoundRobinService::calculatePairs(const std::vector<int>& base, const std::vector<int>& cycle,
                                                          int copies) {
    const PairList list(base, cycle, copies);
    std::vector<NumberPair> pairs;
    pairs.reserve(list.size());
    for (std::size_t pair = 0; pair < list.size(); ++pair) pairs.push_back(list[pair]);
    return pairs;
}

std::vector<std::pair<EntryId, EntryId>> RoundRobinService::roundRobinRound(const std::vector<EntryId>& entries,
                                                                            std::size_t round) {
    const int roundsPerCycle = getNumberOfRoundRobinRounds(entries.size());
    if (roundsPerCycle == 0) return {};
    const std::size_t cycleLength = static_cast<std::size_t>(roundsPerCycle);
    const std::size_t matchesPerRound = entries.size() / 2;
    const bool swapped = (round / cycleLength) % 2 == 1;
    // Rounds are read from the back of the list: with four entries round 0 starts at pair 4 (1-4,
    // 2-3) and round 2 at pair 0 (1-2, 3-4). For odd counts a slice may span two copies.
    const std::size_t first = (cycleLength - 1 - round % cycleLength) * matchesPerRound;

    const RotationPlan plan = getPermutations(entries.size());
    const PairList list(plan.base, plan.cycle, plan.copies);
    const auto entry = [&entries](int number) { return entries[static_cast<std::size_t>(number) - 1]; };
    std::vector<std::pair<EntryId, EntryId>> matches;
    matches.reserve(matchesPerRound);
    for (std::size_t pair = first; pair < first + matchesPerRound; ++pair) {
        const NumberPair numbers = list[pair];
        if (swapped) {
            matches.emplace_back(entry(numbers[1]), entry(numbers[0]));
        } else {
            matches.emplace_back(entry(numbers[0]), entry(numbers[1]));
        }
    }
    return matches;
}

}  // namespace qor
