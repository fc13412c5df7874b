/*
 * Sizes the elimination brackets, building every count on a rounded-up base-2 logarithm. The round
 * and column counts come from the bracket size; the match counts take such a count with an index
 * and throw when the index lies outside it.
 */
#include "competition/elimination/BracketSizes.h"

#include <stdexcept>
#include <string>

namespace qor {
namespace {

// The smallest k with 2^k >= n.
int ceilLog2(int n) {
    int exponent = 0;
    while ((1 << exponent) < n) ++exponent;
    return exponent;
}

void checkIndex(int index, int columnCount) {
    if (index < 0 || index >= columnCount) {
        throw std::out_of_range("Index " + std::to_string(index) + " is out of bounds for column count " +
                                std::to_string(columnCount));
    }
}

}  // namespace

int nextPowerOfTwo(int n) {
    return 1 << ceilLog2(n);
}

int eliminationRoundCount(int bracketSize) {
    if (bracketSize <= 2) return 1;
    return ceilLog2(bracketSize - 1) + 1;
}

int eliminationMatchCount(int roundIndex, int roundCount) {
    checkIndex(roundIndex, roundCount);
    if (roundIndex >= roundCount - 1) return 1;
    // With 4 rounds this gives 4, 2 and 1 matches, and the final adds 1.
    return 1 << (roundCount - roundIndex - 2);
}

int loserBracketColumnCount(int bracketSize) {
    if (bracketSize <= 2) return 1;
    return ceilLog2(bracketSize / 2) * 2 + 1;
}

int loserBracketMatchCount(int column, int columnCount) {
    checkIndex(column, columnCount);
    if (column >= columnCount - 1) return 1;
    // Integer division makes the pairs: 5 columns give 2, 2, 1, 1.
    return 1 << ((columnCount - column - 2) / 2);
}

}  // namespace qor
