/*
 * Checks how a transaction is keyed, built and carried to JSON and back. cut() builds a new one
 * from its parts and fills in the format and the key, while fromJson() takes a stored one as it is
 * and adds nothing to it. The tests compare JSON as text because the order of the members counts
 * too.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/json/JsonText.h"
#include "engine/records/RecordFormatError.h"
#include "engine/transactions/Transaction.h"

namespace qor {
namespace {

TEST(TransactionTest, KeyPadsTheNumberToTenDigits) {
    // The zeros make keys of one tournament sort by number when they are compared as text. Ten
    // digits are a minimum and not a limit: 12345678901 has eleven and is written whole.
    EXPECT_EQ(transactionKey(TournamentId("t1"), 42, "abc"), "t1:0000000042:abc");
    EXPECT_EQ(transactionKey(TournamentId("t1"), 0, "abc"), "t1:0000000000:abc");
    EXPECT_EQ(transactionKey(TournamentId("t1"), 12345678901, "abc"), "t1:12345678901:abc");
}

TEST(TransactionTest, CutWritesTheMembersInTheirOrder) {
    const Json change = {{"entryId", "e1"}, {"change", "PAUSE_ENTRY"}};
    // The first transaction has no predecessor. Its basedOn is written as null and not left out,
    // unlike an absent member of a transaction that was read.
    const Transaction first =
        Transaction::cut(TournamentId("t1"), 1700000000100, {change}, 0, std::nullopt, "PAUSE_ENTRY", "id0");
    EXPECT_EQ(
        toJsonText(first.toJson()),
        R"({"tournamentId":"t1","timestamp":1700000000100,"changes":[{"entryId":"e1","change":"PAUSE_ENTRY"}],)"
        R"("format":2,"number":0,"basedOn":null,"name":"PAUSE_ENTRY","internalId":"id0","_id":"t1:0000000000:id0"})");

    const Transaction next = Transaction::cut(TournamentId("t1"), 5, {}, 7, std::string("id6"), "SAVE", "id7");
    EXPECT_EQ(toJsonText(next.toJson()),
              R"({"tournamentId":"t1","timestamp":5,"changes":[],"format":2,"number":7,"basedOn":"id6",)"
              R"("name":"SAVE","internalId":"id7","_id":"t1:0000000007:id7"})");
}

TEST(TransactionTest, ReadingKeepsTheStoredFormWhole) {
    // An older transaction: no format, no internal id, a change of an earlier
    // form and a member we do not know.
    const std::string stored =
        R"({"tournamentId":"t1","timestamp":1.5e12,"changes":[{"group":{"disciplineId":"d"},"change":"ADD_GROUP"}],)"
        R"("number":3,"basedOn":"x","name":"ADD_GROUP","device":"tablet"})";
    const Transaction transaction = Transaction::fromJson(parseJson(stored));
    // 1.5e12 has an exponent but is a whole number, so it is accepted, and toJson() writes it back
    // as plain digits.
    EXPECT_EQ(transaction.timestamp, 1500000000000);
    EXPECT_EQ(transaction.number, 3);
    EXPECT_FALSE(transaction.format.has_value());
    EXPECT_FALSE(transaction.internalId.has_value());
    EXPECT_EQ(transaction.basedOn, "x");
    EXPECT_EQ(toJsonText(transaction.changes.at(0)), R"({"group":{"disciplineId":"d"},"change":"ADD_GROUP"})");
    // The absent format, internal id and key must not be filled in, and the unknown device must
    // not be lost, or reading and writing an old transaction would change it.
    EXPECT_EQ(toJsonText(transaction.toJson()),
              R"({"tournamentId":"t1","timestamp":1500000000000,"changes":[{"group":{"disciplineId":"d"},)"
              R"("change":"ADD_GROUP"}],"number":3,"basedOn":"x","name":"ADD_GROUP","device":"tablet"})");
}

TEST(TransactionTest, ReadingRefusesMalformedTransactions) {
    // The smallest transaction that is accepted. That it passes shows that the refusals below come
    // from what was altered in each text, such as the fraction in 1.5, a change without its kind,
    // or a missing number. The optional basedOn and format may be absent, but not of the wrong
    // type.
    const std::string valid = R"({"tournamentId":"t1","timestamp":1,"changes":[],"number":0})";
    EXPECT_NO_THROW(Transaction::fromJson(parseJson(valid)));
    const char* malformed[] = {
        R"([])",
        R"({"timestamp":1,"changes":[],"number":0})",
        R"({"tournamentId":"t1","timestamp":"1","changes":[],"number":0})",
        R"({"tournamentId":"t1","timestamp":1.5,"changes":[],"number":0})",
        R"({"tournamentId":"t1","timestamp":1,"changes":{},"number":0})",
        R"({"tournamentId":"t1","timestamp":1,"changes":[{"entryId":"e1"}],"number":0})",
        R"({"tournamentId":"t1","timestamp":1,"changes":[3],"number":0})",
        R"({"tournamentId":"t1","timestamp":1,"changes":[]})",
        R"({"tournamentId":"t1","timestamp":1,"changes":[],"number":0,"basedOn":4})",
        R"({"tournamentId":"t1","timestamp":1,"changes":[],"number":0,"format":"2"})",
    };
    // The text is added to the message so that a failure shows which case it was.
    for (const char* text : malformed) EXPECT_THROW(Transaction::fromJson(parseJson(text)), RecordFormatError) << text;
}

}  // namespace
}  // namespace qor
