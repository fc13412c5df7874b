/*
 * Feeds malformed change records, written as JSON text, through parsing, Change::fromJson and
 * apply, and expects a RecordFormatError with an exact message. The cases sit in a table and run
 * against a fresh sample database each, so one case cannot affect the next. The store's contents
 * are taken before and after each attempt and compared as text, which shows that a rejected change
 * leaves no partial write.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/changes/ApplyChange.h"
#include "engine/json/JsonText.h"
#include "engine/records/RecordFormatError.h"
#include "engine/tests/changes/ChangeTestRecords.h"

namespace qor {
namespace {

struct DamagedCase {
    std::string change;
    std::string message;
};

// Stored logs can be damaged: a field of the wrong type fails with what is
// wrong and changes nothing.
TEST(DamagedChange, AWrongFieldFailsWithTheKindAndTheFieldAndChangesNothing) {
    // List positions in the messages count from zero, so the 2 in ["m1",2] is reported as
    // matchIds[1]. A null groupId gives the same "is missing" text as an absent one. A bad value
    // inside a nested match is reported under "Match:" and not under the change's kind.
    const std::vector<DamagedCase> cases = {
        {R"({"matchIds":"m1","startTime":"x","change":"ANNOUNCE_MATCHES"})",
         "ANNOUNCE_MATCHES change: member matchIds must be a list"},
        {R"({"matchIds":["m1",2],"change":"PLAN_MATCHES"})", "PLAN_MATCHES change: member matchIds[1] must be a text"},
        {R"({"matches":[5],"change":"ADD_MATCHES"})", "ADD_MATCHES change: member matches[0] must be a record"},
        {R"({"change":"REMOVE_GROUP"})", "REMOVE_GROUP change: member groupId is missing"},
        {R"({"groupId":null,"change":"REMOVE_GROUP_DATA"})", "REMOVE_GROUP_DATA change: member groupId is missing"},
        {R"({"entryId":"a","color":"red","isPublic":"yes","change":"MARK_ENTRY"})",
         "MARK_ENTRY change: member isPublic must be a boolean"},
        {R"({"tournamentId":"t1","tournament":"Cup","change":"UPDATE_TOURNAMENT"})",
         "UPDATE_TOURNAMENT change: member tournament must be a record"},
        {R"({"entryIds":["a"],"tournamentId":"t1","disciplineId":"d1","order":1.5,"change":"ADD_PRE_REGISTRATION"})",
         "ADD_PRE_REGISTRATION change: member order must be a whole number"},
        {R"({"entryId":"a","matchId":"m1","time":7,"change":"ADD_REANNOUNCEMENT"})",
         "ADD_REANNOUNCEMENT change: member time must be a text"},
        {R"({"matchId":"m1","match":{"state":5},"change":"UPDATE_MATCH"})",
         "Match: member state must be one of open, planned, running, paused, played, bye, skipped, incomplete"},
        {R"({"standings":{},"change":"UPDATE_STANDINGS","transient":true})",
         "UPDATE_STANDINGS change: member standings must be a list"},
    };
    for (const DamagedCase& example : cases) {
        SCOPED_TRACE(example.change);
        testing::SampleDatabase sample;
        const Json before = testing::storeContents(sample.database);
        try {
            sample.apply(Change::fromJson(parseJson(example.change)));
            // ADD_FAILURE does not end the test, so the store is still compared for this case and
            // the remaining cases run.
            ADD_FAILURE() << "no error";
        } catch (const RecordFormatError& error) {
            EXPECT_EQ(std::string(error.what()), example.message);
        }
        EXPECT_EQ(toJsonText(testing::storeContents(sample.database)), toJsonText(before));
    }
}

}  // namespace
}  // namespace qor
