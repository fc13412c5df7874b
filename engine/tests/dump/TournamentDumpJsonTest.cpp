/*
 * Pins down the JSON form of a tournament dump: the order of its members, what reading and writing
 * preserve, and the messages for malformed input. A dump of the sample database supplies valid
 * JSON, which the tests compare, extend with unknown members or damage in one place. A
 * hand-written minimal dump covers absent members. The fixture's fixed clock makes the export date
 * predictable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dump/TournamentDump.h"
#include "engine/json/JsonText.h"
#include "engine/records/RecordFormatError.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/StoreExpectations.h"
#include "engine/tests/changes/ChangeTestRecords.h"

namespace qor {
namespace {

using Texts = std::vector<std::string>;

using testing::memberNames;

// Gives an empty text when the dump is accepted, which matches none of the expected messages, so a
// missed fault fails its case. Exceptions of other types pass through and fail the test.
std::string formatErrorOf(const Json& json) {
    try {
        TournamentDump::fromJson(json);
    } catch (const RecordFormatError& error) {
        return error.what();
    }
    return "";
}

class TournamentDumpJsonTest : public ::testing::Test {
protected:
    TournamentDump dumpOfSample() const {
        return sample.database.dump("3.0.0", "foosball", 7, 1700000000123, "last-internal-id", clock);
    }

    testing::FakeScheduler clock{1714557600000};
    testing::SampleDatabase sample;
};

TEST_F(TournamentDumpJsonTest, MembersComeInTheirFixedOrder) {
    const Json json = dumpOfSample().toJson();
    EXPECT_EQ(memberNames(json), (Texts{"tournamentId",
                                        "transactionNumber",
                                        "transactionTimestamp",
                                        "transactionInternalId",
                                        "appVersion",
                                        "formatVersion",
                                        "sport",
                                        "exportDate",
                                        "tournaments",
                                        "disciplines",
                                        "stages",
                                        "groups",
                                        "entries",
                                        "entryRelations",
                                        "preRegistrations",
                                        "rounds",
                                        "matches",
                                        "standings",
                                        "courts",
                                        "courtAssignments",
                                        "activeMatches",
                                        "reannouncements",
                                        "entryFeePayments"}));
    // Compared as text to show that the time is written in plain digits, with no fraction or
    // exponent.
    EXPECT_EQ(toJsonText(json.at("transactionTimestamp")), "1700000000123");
    EXPECT_EQ(json.at("formatVersion"), 2);
    // This is the fixture clock's 1714557600000 ms written as UTC, not the transaction time passed
    // to dump().
    EXPECT_EQ(json.at("exportDate"), "2024-05-01T10:00:00.000Z");
}

TEST_F(TournamentDumpJsonTest, ReadingAndWritingKeepsTheTextByteForByte) {
    Json json = dumpOfSample().toJson();
    // Unknown members are added at the top level and inside a record, since each level must carry
    // them through. A new key goes to the end of the object, so it must also be written back
    // there.
    json["comment"] = "kept";
    json["matches"][0]["futureMember"] = Json::array({1, 2});
    const std::string text = toJsonText(json);
    EXPECT_EQ(toJsonText(TournamentDump::fromJson(parseJson(text)).toJson()), text);
}

TEST_F(TournamentDumpJsonTest, ListsAndHeaderMembersADumpLacksStayAbsent) {
    // The time is given as 5.0 on purpose: it must be read as the whole number 5 and written
    // without a fraction.
    const Json json = {{"tournamentId", "t1"},
                       {"transactionNumber", 3},
                       {"transactionTimestamp", 5.0},
                       {"disciplines", Json::array({testing::disciplineRecord("d1", 0).toJson()})}};
    const TournamentDump dump = TournamentDump::fromJson(json);
    EXPECT_EQ(dump.transactionTimestamp, 5);
    EXPECT_FALSE(dump.transactionInternalId.has_value());
    EXPECT_FALSE(dump.tournaments.has_value());
    ASSERT_TRUE(dump.disciplines.has_value());
    // Absent members must not come back as null or as empty lists. A list that was absent would
    // then look like one that is present and empty.
    EXPECT_EQ(toJsonText(dump.toJson()),
              R"({"tournamentId":"t1","transactionNumber":3,"transactionTimestamp":5,"disciplines":[)" +
                  toJsonText(testing::disciplineRecord("d1", 0).toJson()) + "]}");
}

TEST_F(TournamentDumpJsonTest, AMalformedDumpIsRefusedWithThePlaceOfTheFault) {
    const Json valid = dumpOfSample().toJson();
    struct Case {
        const char* member;
        Json value;
        std::string message;
    };
    // A null counts as missing, 1.5 is a number but not a whole one, and a fault inside a list is
    // reported with its index, as in stages[0].
    const std::vector<Case> cases = {
        {"tournamentId", nullptr, "TournamentDump: member tournamentId is missing"},
        {"transactionNumber", 1.5, "TournamentDump: member transactionNumber must be a whole number"},
        {"transactionTimestamp", "soon", "TournamentDump: member transactionTimestamp must be a number"},
        {"matches", Json::object(), "TournamentDump: member matches must be a list"},
        {"stages", Json::array({17}), "TournamentDump: member stages[0] must be a record"},
    };
    for (const Case& fault : cases) {
        // Each case starts from a fresh valid copy, so the message can come only from the one
        // member replaced.
        Json json = valid;
        json[fault.member] = fault.value;
        EXPECT_EQ(formatErrorOf(json), fault.message) << fault.member;
    }
    EXPECT_EQ(formatErrorOf(Json::array()), "TournamentDump: must be a record");
}

}  // namespace
}  // namespace qor
