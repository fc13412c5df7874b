#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition/swiss/SwissSystem.h"
#include "competition/tests/elimination/BracketText.h"
#include "competition/tests/swiss/SwissTexts.h"

namespace qor::swiss {
namespace {

using ::qor::testing::roundTexts;
using testing::idsOf;
using testing::roundOf;

// Six entries level on points after two drawn rounds. Those who have not met
// form two triangles, 1-3-5 and 2-4-6, joined by 1-2, 3-4 and 5-6: the
// closest round takes exactly the three joins and leaves two triangles, which
// cannot be paired again.
struct TwoTrianglesGroup {
    const std::vector<EntryId> entries = idsOf("1 2 3 4 5 6");
    Schedule rounds{roundOf("1:4 2:5 3:6"), roundOf("1:6 2:3 4:5")};
    Winners winners{{-1, -1, -1}, {-1, -1, -1}};

    ModeRound draw(bool lookAhead) const {
        return calculateSwissSystem(entries, rounds, winners, {SwissStyle::Monrad, entries, lookAhead});
    }

    // The round after `round`, drawn once it is played.
    ModeRound drawAfter(const ModeRound& round) const {
        TwoTrianglesGroup after = *this;
        after.rounds.push_back(round);
        after.winners.push_back({-1, -1, -1});
        return after.draw(true);
    }
};

TEST(SwissLookAhead, TurnsDownTheClosestRoundWhenNoRoundWouldFollowIt) {
    const TwoTrianglesGroup group;

    const ModeRound closest = group.draw(false);
    EXPECT_EQ(roundTexts({closest}), (std::vector<std::string>{"1:2 3:4 5:6"}));
    EXPECT_TRUE(group.drawAfter(closest).empty());

    // The closeness sweeps would bring back 3:4 5:6; the look-ahead keeps them out.
    const ModeRound lasting = group.draw(true);
    EXPECT_EQ(roundTexts({lasting}), (std::vector<std::string>{"1:2 3:5 4:6"}));
    EXPECT_EQ(roundTexts({group.drawAfter(lasting)}), (std::vector<std::string>{"1:3 2:4 5:6"}));
}

}  // namespace
}  // namespace qor::swiss
