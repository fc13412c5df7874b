/*
 * Checks the bracket in which a winning pair is split and its two players become opponents in the
 * next round. Seeds of two-player sides go through updateBracket together with winners, and the
 * rounds are compared as texts with "+" between partners. Losers of the semi-finals are split in
 * the same way for third place.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "competition/elimination/LordHaveMercyService.h"
#include "competition/tests/elimination/BracketText.h"

namespace qor {
namespace {

using testing::entrySide;
using testing::roundTexts;
using testing::teamSide;

TEST(LordHaveMercyService, PartnersWhoWonTogetherFaceEachOtherNext) {
    const Seed seed{{teamSide("a", "b"), teamSide("w", "x")}, {teamSide("y", "z"), teamSide("c", "d")}};
    // Only the first match is decided, so each player of a+b takes the first place on one side of
    // the final. The second places wait for the other match.
    EXPECT_EQ(roundTexts(LordHaveMercyService::updateBracket(seed, Winners{{0, std::nullopt}, {}, {}})),
              (std::vector<std::string>{"a+b:w+x y+z:c+d", "w+_:x+_", "a+_:b+_"}));
    EXPECT_EQ(roundTexts(LordHaveMercyService::updateBracket(seed, Winners{{0, 1}, {}, {}})),
              (std::vector<std::string>{"a+b:w+x y+z:c+d", "w+y:x+z", "a+c:b+d"}));
}

TEST(LordHaveMercyService, LosersOfTheSemiFinalsAreMixedForThirdPlaceAndByesAdvance) {
    const Seed seed{{teamSide("a", "b")},
                    {teamSide("c", "d"), teamSide("e", "f")},
                    {teamSide("g", "h"), teamSide("i", "j")},
                    {teamSide("k", "l")}};
    // The byes a+b and k+l advance without results. In round two a+e and h+l win, so the final is
    // a+h:e+l, while the losers b+f and g+k are mixed into b+g:f+k.
    const Winners winners{{std::nullopt, 1, 0, std::nullopt}, {0, 1}, {}, {}};
    EXPECT_EQ(roundTexts(LordHaveMercyService::updateBracket(seed, winners)),
              (std::vector<std::string>{"a+b c+d:e+f g+h:i+j k+l", "a+e:b+f g+k:h+l", "b+g:f+k", "a+h:e+l"}));
}

TEST(LordHaveMercyService, AWinnerThatIsNoPairOfPlayersIsRefused) {
    // A single entry, an empty side and a list of only one player all lack a second player to put
    // on the other side.
    const std::vector<MatchSide> notPairs{entrySide("a"), MatchSide{}, MatchSide{std::vector<EntrySlot>{EntryId("a")}}};
    for (const MatchSide& side : notPairs) {
        ModeMatch match{MatchSide{}, MatchSide{}};
        try {
            LordHaveMercyService::updateMatch(match, side, true);
            ADD_FAILURE() << testing::sideText(side);
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), "LordHaveMercyService.updateMatch: winner must be an array");
        }
    }
    const Seed seed{{entrySide("a"), entrySide("b")}, {entrySide("c"), entrySide("d")}};
    EXPECT_THROW((void)LordHaveMercyService::updateBracket(seed, Winners{{0, 0}, {}, {}}), std::invalid_argument);
}

}  // namespace
}  // namespace qor
