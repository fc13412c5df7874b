/*
 * Checks how a list of transactions is judged as a chain, where each number is one above the last
 * and each transaction names the one before it by internal id. Short link descriptions are turned
 * into transactions, validated, and the result is compared as JSON text, which covers the error
 * code and the last valid position together. Validation also sorts the caller's list, so it takes
 * a list it may change.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonText.h"
#include "engine/persistence/TransactionChain.h"

namespace qor {
namespace {

// The three values the chain is judged by. An absent basedOn marks a transaction with nothing
// before it.
struct Link {
    std::int64_t number;
    std::optional<std::string> basedOn;
    std::string internalId;
};

// Tournament, time, name and changes are the same throughout, so only the links can decide the
// result.
std::vector<Transaction> chainOf(const std::vector<Link>& links) {
    std::vector<Transaction> transactions;
    for (const Link& link : links) {
        transactions.push_back(
            Transaction::cut(TournamentId("t1"), 1700000000000, {}, link.number, link.basedOn, "X", link.internalId));
    }
    return transactions;
}

struct ChainCase {
    const char* name;
    std::vector<Link> links;
    // When true, the list has to start at number 0 with no basedOn; when false, it may start
    // anywhere, and the first link's basedOn is not checked.
    bool fullChain;
    // The expected result's JSON text.
    std::string result;
};

TEST(TransactionChain, NamesTheFirstBreakOfTheChain) {
    const std::string valid = R"({"isValid":true})";
    // The number and the id are inserted as raw JSON, so an id has to bring its own quotes, while
    // null stands for a break at the first transaction, before which nothing was valid.
    const auto broken = [](const std::string& detail, const std::string& number, const std::string& id) {
        return R"({"isValid":false,"error":{"tournamentId":"t1","errorDetail":")" + detail +
               R"(","lastValidTransactionNumber":)" + number + R"(,"lastValidTransactionId":)" + id + "}}";
    };
    // The error reports the last good link, not the broken one. With 0, 1, 1 the second 1 should
    // have been 2, so this counts as a gap after 1. In the last case number 2 follows correctly
    // but reuses the id of number 0, so the chain is valid up to 1.
    const std::vector<ChainCase> cases = {
        {"empty", {}, true, valid},
        {"whole chain", {{0, std::nullopt, "a"}, {1, "a", "b"}, {2, "b", "c"}}, true, valid},
        {"not from 0", {{1, "a", "b"}, {2, "b", "c"}}, true, broken("BASE-TRANSACTION-NUMBER", "null", "null")},
        {"continuing", {{1, "a", "b"}, {2, "b", "c"}}, false, valid},
        {"based first", {{0, "z", "a"}, {1, "a", "b"}}, true, broken("BASE-TRANSACTION-BASED-ON", "null", "null")},
        {"based first, continuing", {{0, "z", "a"}, {1, "a", "b"}}, false, valid},
        {"gap", {{0, std::nullopt, "a"}, {2, "a", "c"}}, true, broken("GAP-IN-TRANSACTION-NUMBERS", "0", R"("a")")},
        {"same number twice",
         {{0, std::nullopt, "a"}, {1, "a", "b"}, {1, "a", "b2"}},
         true,
         broken("GAP-IN-TRANSACTION-NUMBERS", "1", R"("b")")},
        {"based on another",
         {{0, std::nullopt, "a"}, {1, "a", "b"}, {2, "a", "c"}},
         true,
         broken("TRANSACTION-BASED-ON-INVALID-TRANSACTION", "1", R"("b")")},
        {"not based at all",
         {{4, "x", "a"}, {5, std::nullopt, "b"}},
         false,
         broken("TRANSACTION-BASED-ON-INVALID-TRANSACTION", "4", R"("a")")},
        {"id again",
         {{0, std::nullopt, "a"}, {1, "a", "b"}, {2, "b", "a"}, {3, "a", "d"}},
         true,
         broken("DUPLICATE-TRANSACTION-REFERENCE", "1", R"("b")")},
    };
    for (const ChainCase& chainCase : cases) {
        // A fresh list for each case, not const, because validation reorders it.
        std::vector<Transaction> transactions = chainOf(chainCase.links);
        const TransactionChainValidation result =
            validateTransactionChain(transactions, {.fullChain = chainCase.fullChain});
        EXPECT_EQ(toJsonText(result.toJson()), chainCase.result) << chainCase.name;
        EXPECT_EQ(result.isValid, !result.error.has_value()) << chainCase.name;
    }
}

TEST(TransactionChain, PutsTheGivenListInOrderOfNumber) {
    // The links arrive as 2, 0, 1 and form a valid chain only once sorted. The caller's own list
    // must be in order afterwards.
    std::vector<Transaction> transactions = chainOf({{2, "b", "c"}, {0, std::nullopt, "a"}, {1, "a", "b"}});
    EXPECT_TRUE(validateTransactionChain(transactions).isValid);
    std::vector<std::int64_t> numbers;
    for (const Transaction& transaction : transactions) numbers.push_back(transaction.number);
    EXPECT_EQ(numbers, (std::vector<std::int64_t>{0, 1, 2}));
}

TEST(TransactionChain, TheErrorNamesTheTournamentOfTheLowestNumber) {
    std::vector<Transaction> transactions = chainOf({{3, "b", "c"}, {2, "a", "b"}});
    // Number 2 stands second in the list but comes first after sorting, so its tournament is the
    // one reported. Without options a full chain is required, which is why starting at 2 is an
    // error.
    transactions[1].tournamentId = TournamentId("lowest");
    const TransactionChainValidation result = validateTransactionChain(transactions);
    ASSERT_TRUE(result.error.has_value());
    EXPECT_EQ(result.error->tournamentId, TournamentId("lowest"));
    EXPECT_EQ(result.error->errorDetail, ChainBreak::BaseTransactionNumber);
}

}  // namespace
}  // namespace qor
