/*
 * Treats the last round as complete from half the entries, rounded down: with 9 entries, 4 matches
 * are enough.
 */
#include "competition/swiss/RoundProgress.h"

namespace qor::swiss {

RoundProgress getLastAndCurrentRound(std::size_t entryCount, const Schedule& rounds) {
    if (rounds.empty()) return {};
    const int lastIndex = static_cast<int>(rounds.size()) - 1;
    if (rounds.back().size() >= entryCount / 2) return {lastIndex, -1};
    return {lastIndex - 1, lastIndex};
}

}  // namespace qor::swiss
