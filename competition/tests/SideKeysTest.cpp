/*
 * Checks the text keys of match sides and how seedEntryIds gathers the distinct sides of a
 * schedule, which rests on those keys when teams are kept whole.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition/helpers/SeedEntryIds.h"
#include "competition/helpers/SideKeys.h"

namespace qor {
namespace {

MatchSide team(std::vector<EntrySlot> players) {
    return MatchSide(std::move(players));
}
EntrySlot slot(const char* id) {
    return EntryId(id);
}

std::vector<std::string> texts(const std::vector<EntryId>& ids) {
    std::vector<std::string> result;
    for (const EntryId& id : ids) result.push_back(id.str());
    return result;
}

TEST(SideKeys, EntryKeyOfIdsTeamsAndEmptyPlaces) {
    EXPECT_EQ(entryKey(EntryId("qor:abc")), "qor:abc");
    // Players are sorted as text, so "p10" comes before "p2", and the same team has one key in
    // whatever order it is listed.
    EXPECT_EQ(entryKey(team({slot("p2"), slot("p10"), slot("p1")})), "p1_p10_p2");
    EXPECT_EQ(entryKey(team({slot("p2"), std::nullopt, slot("p1")})), "<null>_p1_p2");
    EXPECT_EQ(entryKey(MatchSide{}), "<null>");
}

TEST(SideKeys, FirstEntryId) {
    EXPECT_EQ(firstEntryId(EntryId("e1")), EntryId("e1"));
    // Takes the first player as listed, not as sorted for the key.
    EXPECT_EQ(firstEntryId(team({slot("p2"), slot("p1")})), EntryId("p2"));
    EXPECT_FALSE(firstEntryId(team({})).has_value());
    EXPECT_FALSE(firstEntryId(MatchSide{}).has_value());
}

TEST(SeedEntryIds, DistinctSidesWithTeamsAsKeysOrAsTheirPlayers) {
    const Schedule schedule{
        {{EntryId("a"), EntryId("b")}, {team({slot("p2"), slot("p1")}), team({slot("p3"), std::nullopt})}},
        {{EntryId("b"), MatchSide{}}, {EntryId("c")}, {team({slot("p1"), slot("p2")}), EntryId("a")}},
    };
    // The team p2, p1 and the later p1, p2 share a key and appear once; the empty side adds
    // nothing.
    EXPECT_EQ(texts(seedEntryIds(schedule, false)), (std::vector<std::string>{"a", "b", "p1_p2", "<null>_p3", "c"}));
    // Split into players, teams keep their listed order and the empty place is dropped.
    EXPECT_EQ(texts(seedEntryIds(schedule, true)), (std::vector<std::string>{"a", "b", "p2", "p1", "p3", "c"}));
}

}  // namespace
}  // namespace qor
