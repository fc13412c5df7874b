/*
 * Checks a map of numeric counters that remembers the order in which its keys were added. That
 * order decides ties between equal values, so several tests compare the key sequence as well as
 * the values. The counters helper fills a map through set, and keysOf reads the order back from
 * entries. Counting a missing key either throws or starts from zero, depending on the method
 * called, and the last test repeats the main rules with EntryId keys.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "competition/roundrobin/CounterMap.h"
#include "engine/ids/IdKinds.h"

namespace qor {
namespace {

using Counters = CounterMap<std::string>;

// Keys are set one after another, so the order of the list becomes the insertion order of the map.
Counters counters(const std::vector<std::pair<std::string, double>>& entries) {
    Counters map;
    for (const auto& entry : entries) map.set(entry.first, entry.second);
    return map;
}

std::vector<std::string> keysOf(const Counters& map) {
    std::vector<std::string> keys;
    for (const auto& entry : map.entries()) keys.push_back(entry.first);
    return keys;
}

TEST(CounterMap, HighAndLowKeysAreTheFirstOfEqualValuesInInsertionOrder) {
    struct Case {
        std::vector<std::pair<std::string, double>> entries;
        std::string high;
        std::string low;
    };
    // Reversing the entries changes the winner of a tie: with b and c both at 5, the high key is
    // whichever was added first. When all values are equal, the same key is both high and low.
    const std::vector<Case> cases{
        {{{"a", 2}, {"b", 5}, {"c", 5}}, "b", "a"},
        {{{"c", 5}, {"b", 5}, {"a", 2}}, "c", "a"},
        {{{"z", 1}, {"a", 1}}, "z", "z"},
        {{{"a", -1}, {"b", 0.5}, {"c", -1}, {"d", 0.5}}, "b", "a"},
    };
    for (const Case& each : cases) {
        const Counters map = counters(each.entries);
        EXPECT_EQ(map.highKey(), each.high) << keysOf(map).front();
        EXPECT_EQ(map.lowKey(), each.low) << keysOf(map).front();
    }
}

TEST(CounterMap, SettingAnExistingKeyKeepsItsPlaceAndAKeyAddedAgainComesLast) {
    Counters map = counters({{"a", 2}, {"b", 5}, {"c", 5}});
    map.set("b", 5);
    EXPECT_EQ(keysOf(map), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(map.highKey(), "b");

    // Erasing loses the place of the key. Added again, b stands behind c, so c now wins the tie at
    // 5, where b won before.
    map.erase("b");
    EXPECT_FALSE(map.exists("b"));
    EXPECT_EQ(map.get("c"), 5);
    map.incrementOrAdd("b", 5);
    EXPECT_EQ(keysOf(map), (std::vector<std::string>{"a", "c", "b"}));
    EXPECT_EQ(map.highKey(), "c");
    EXPECT_EQ(map.values(), (std::vector<double>{2, 5, 5}));

    // Erasing an unknown key changes nothing and does not throw.
    map.erase("unknown");
    EXPECT_EQ(map.entries().size(), 3u);
}

TEST(CounterMap, ClearKeepsOnlyTheGivenKeysAtTheirInitialValuesOrZero) {
    Counters map = counters({{"old", 9}});
    // The first list decides both the keys and their order; the second only supplies values. So b
    // starts at 0 for lack of a value, and the value for old is ignored because old is not in the
    // first list.
    map.clear({"a", "b", "c"}, {{"c", 3}, {"a", 0.5}, {"old", 1}});
    EXPECT_FALSE(map.exists("old"));
    EXPECT_EQ(keysOf(map), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(map.values(), (std::vector<double>{0.5, 0, 3}));

    map.clear({"x"});
    EXPECT_EQ(map.values(), (std::vector<double>{0}));
    map.clear();
    EXPECT_TRUE(map.entries().empty());
}

// Each call continues from the value the previous one left: 1, 2, 2.5, 1.5, -1.5, -0.5, -2.5. The
// steps are halves and whole numbers, which a double holds exactly, so plain equality is enough.
TEST(CounterMap, CountingReturnsTheNewValue) {
    Counters map = counters({{"a", 1}});
    EXPECT_EQ(map.increment("a"), 2);
    EXPECT_EQ(map.increment("a", 0.5), 2.5);
    EXPECT_EQ(map.decrement("a"), 1.5);
    EXPECT_EQ(map.decrement("a", 3), -1.5);
    EXPECT_EQ(map.incrementOrAdd("a"), -0.5);
    EXPECT_EQ(map.decrementOrAdd("a", 2), -2.5);

    // For a missing key the OrAdd forms count from 0, so a first decrement gives a negative value.
    EXPECT_EQ(map.incrementOrAdd("up"), 1);
    EXPECT_EQ(map.incrementOrAdd("up by three", 3), 3);
    EXPECT_EQ(map.decrementOrAdd("down"), -1);
    EXPECT_EQ(map.decrementOrAdd("down by two", 2), -2);
    // Adding other keys has left the earlier counter alone.
    EXPECT_EQ(map.get("a"), -2.5);
}

TEST(CounterMap, AMissingKeyCannotBeCountedOrRead) {
    Counters map = counters({{"a", 1}});
    for (const auto& attempt : std::vector<std::pair<const char*, std::function<void()>>>{
             {"increment", [&map] { map.increment("b"); }},
             {"decrement", [&map] { map.decrement("b"); }},
             {"get", [&map] { (void)map.get("b"); }},
         }) {
        try {
            attempt.second();
            ADD_FAILURE() << attempt.first << " accepted a missing key";
        } catch (const std::out_of_range& error) {
            // The message quotes the key, so its exact text is part of what is tested.
            EXPECT_EQ(std::string(error.what()), "No counter for \"b\"") << attempt.first;
        }
    }
    // A failed increment or decrement must not leave the missing key behind in the map.
    EXPECT_EQ(keysOf(map), (std::vector<std::string>{"a"}));
}

// With no entries there is no extreme to name, so the results are empty optionals rather than 0 or
// a default key.
TEST(CounterMap, ExtremesOfAnEmptyMapAreNone) {
    const Counters map;
    EXPECT_FALSE(map.max().has_value());
    EXPECT_FALSE(map.min().has_value());
    EXPECT_FALSE(map.highKey().has_value());
    EXPECT_FALSE(map.lowKey().has_value());
}

TEST(CounterMap, ValuesAndTheirExtremes) {
    const Counters map = counters({{"a", 2}, {"b", -3}, {"c", 7.5}});
    EXPECT_EQ(map.max(), 7.5);
    EXPECT_EQ(map.min(), -3);
    // getMap gives an unordered map, so the insertion order can only be read from entries and
    // values.
    EXPECT_EQ(map.getMap(), (std::unordered_map<std::string, double>{{"a", 2}, {"b", -3}, {"c", 7.5}}));
}

TEST(CounterMap, CountsByEntryId) {
    CounterMap<EntryId> points;
    // Both entries start at 0, so half a point is enough to make e2 the high key.
    points.clear({EntryId("e1"), EntryId("e2")});
    points.incrementOrAdd(EntryId("e2"), 0.5);
    EXPECT_EQ(points.highKey(), EntryId("e2"));
    try {
        points.increment(EntryId("e3"));
        ADD_FAILURE() << "counted an unknown entry";
    } catch (const std::out_of_range& error) {
        EXPECT_EQ(std::string(error.what()), "No counter for \"e3\"");
    }
}

}  // namespace
}  // namespace qor
