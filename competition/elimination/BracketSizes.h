#pragma once

namespace qor {

// Sizes of the bracket modes. A bracket of size S starts with S / 2 matches;
// S is a power of two.

// The smallest power of two that is at least n (1 for n up to 1).
int nextPowerOfTwo(int n);

// Rounds of a single-elimination bracket: 1 up to S = 2, else ceil(log2(S - 1)) + 1.
// The last round is the final, the one before it the third-place match.
int eliminationRoundCount(int bracketSize);

// Matches in round roundIndex (0-based) of a bracket of roundCount rounds.
// Fails for an index outside the bracket.
int eliminationMatchCount(int roundIndex, int roundCount);

// Columns of the loser bracket of a double elimination, the grand final last:
// ceil(log2(S / 2)) * 2 + 1.
int loserBracketColumnCount(int bracketSize);

// Matches in loser-bracket column `column` of columnCount columns; the
// columns come in pairs of equal size. Fails for a column outside the bracket.
int loserBracketMatchCount(int column, int columnCount);

}  // namespace qor
