/*
 * Checks a symmetric table of counters for pairs of ids. clear fixes the ids and their order and
 * sets the counters to zero; increment and set then change a pair from either side, and getRow
 * lists the counters of one id in the order of the ids. Ids that were not given to clear have no
 * counters.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "competition/roundrobin/PairMatrix.h"
#include "engine/ids/IdKinds.h"

namespace qor {
namespace {

// Copies the row into a vector so that it can be compared with a literal.
std::vector<int> rowOf(const PairMatrix<std::string>& matrix, const std::string& id) {
    const auto row = matrix.getRow(id);
    return {row.begin(), row.end()};
}

TEST(PairMatrix, CountsBothWaysInTheOrderOfTheIds) {
    PairMatrix<std::string> matrix;
    matrix.clear({"a", "b", "c"});
    // Both directions feed the same counter, so a against c and c against a add up to 2 whichever
    // way it is read.
    matrix.increment("a", "c");
    matrix.increment("c", "a");
    matrix.increment("b", "c");
    matrix.set("a", "b", 7);

    EXPECT_EQ(matrix.get("a", "c"), 2);
    EXPECT_EQ(matrix.get("c", "a"), 2);
    EXPECT_EQ(matrix.get("b", "a"), 7);
    // The columns follow the ids given to clear, and the place of an id against itself stays 0.
    EXPECT_EQ(rowOf(matrix, "a"), (std::vector<int>{0, 7, 2}));
    EXPECT_EQ(rowOf(matrix, "b"), (std::vector<int>{7, 0, 1}));
    EXPECT_EQ(rowOf(matrix, "c"), (std::vector<int>{2, 1, 0}));
}

TEST(PairMatrix, ClearStartsAgainFromZeroOverTheNewIds) {
    PairMatrix<std::string> matrix;
    matrix.clear({"a", "b"});
    matrix.increment("a", "b");
    // The repeated b is taken once, at its first place, which leaves the order b, d, a and rows of
    // three.
    matrix.clear({"b", "d", "b", "a"});
    EXPECT_EQ(rowOf(matrix, "b"), (std::vector<int>{0, 0, 0}));
    matrix.increment("a", "d");
    EXPECT_EQ(rowOf(matrix, "d"), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(rowOf(matrix, "a"), (std::vector<int>{0, 1, 0}));
}

TEST(PairMatrix, UnknownIdsHaveAnEmptyRowAndNoCounters) {
    PairMatrix<EntryId> matrix;
    EXPECT_TRUE(matrix.getRow(EntryId("a")).empty());
    matrix.clear({EntryId("a"), EntryId("b")});
    EXPECT_TRUE(matrix.exists(EntryId("a"), EntryId("b")));
    EXPECT_FALSE(matrix.exists(EntryId("a"), EntryId("x")));
    // One unknown id is enough to make a pair unknown, on either side.
    EXPECT_FALSE(matrix.exists(EntryId("x"), EntryId("a")));
    EXPECT_TRUE(matrix.getRow(EntryId("x")).empty());
    try {
        matrix.increment(EntryId("a"), EntryId("x"));
        ADD_FAILURE() << "counted a pair with an unknown id";
    } catch (const std::out_of_range& error) {
        // The message names the unknown id, not the known one it was paired with.
        EXPECT_EQ(std::string(error.what()), "No pair counters for \"x\"");
    }
    EXPECT_EQ(matrix.get(EntryId("a"), EntryId("b")), 0);
}

}  // namespace
}  // namespace qor
