#pragma once

#include <vector>

namespace qor::swiss {

// Blocks of equal half-points, best first; an odd block lends its neighbour
// below its first entry so that blocks can pair within themselves.
class ScoreGroups {
public:
    // Both lists by entry; positions are places in the standings.
    ScoreGroups(const std::vector<int>& halfPoints, const std::vector<int>& positions);

    // 0 for the ideal partner half a block away; partners of other blocks
    // always deviate more than any two of one block.
    int dutchDeviation(int a, int b) const;

private:
    struct Place {
        int block = -1;
        int rank = 0;
        int blockSize = 0;
        int position = 0;
    };

    const Place& placeOf(int entry) const;

    std::vector<Place> places_;
};

}  // namespace qor::swiss
