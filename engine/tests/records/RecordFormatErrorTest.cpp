/*
 * Breaks one detail at a time in otherwise complete stored records and checks the exact text of
 * the resulting RecordFormatError. A table pairs a reader function with a damaged Json and the
 * message it must give; one loop runs them all. Messages start with the type that found the fault,
 * which for nested data can be the inner type rather than the record being read, and list
 * positions count from zero, as in entries[1][1]. A last test covers the accepted counterpart, a
 * whole number written with a fraction.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/json/JsonText.h"
#include "engine/records/Court.h"
#include "engine/records/Discipline.h"
#include "engine/records/Entry.h"
#include "engine/records/Match.h"
#include "engine/records/RecordFormatError.h"
#include "engine/records/Round.h"
#include "engine/records/Stage.h"
#include "engine/records/Tournament.h"

namespace qor {
namespace {

// Has to be readable as it stands, because each case damages a single spot and expects the message
// for that spot. A second fault in here could be reported first and hide the one under test.
const char* const kMatch =
    R"({"_id":"m","tournamentId":"t","stageId":"s","groupId":"g","roundId":"r","roundOrder":0,"order":0,)"
    R"("entries":["a","b"],"entryIds":["a","b"],"state":"open","encounters":[[]],"confirmations":[[]],)"
    R"("adminConfirmation":false})";

// The empty options and columns are there to be filled by the cases, so the nested readers get bad
// values while the stage around them stays valid.
const char* const kStage =
    R"({"_id":"s","tournamentId":"t","disciplineIds":["d"],"order":0,"name":"x","state":"planned",)"
    R"("tournamentMode":"swiss_system","options":{},)"
    R"("standingsConfig":{"columns":[],"direction":"rtl","hidePaused":false,"hideRemoved":false}})";

// Parses the text anew on each call, so no case sees another's damage. The pointer may name an
// existing value, as "/entries/1" does, or a member that is absent, as "/winner" is; assigning
// through it then adds the member.
Json patched(const char* text, const std::string& pointer, const Json& value) {
    Json json = parseJson(text);
    json[Json::json_pointer(pointer)] = value;
    return json;
}

// Removes the key itself, whereas patching it with null leaves it present. The _id cases use both
// ways and expect the same "is missing" message.
Json without(const char* text, const std::string& key) {
    Json json = parseJson(text);
    json.erase(key);
    return json;
}

// Gives every record type the same signature, so that readers of different types fit in one table.
// The record is dropped, since only the exception matters.
template <class R>
void read(const Json& json) {
    R::fromJson(json);
}

struct BadRecord {
    std::function<void(const Json&)> read;
    Json json;
    const char* message;
};

TEST(RecordsFormat, WrongTypesAndMissingMembersNameTheRecordAndMember) {
    // The two order cases share a message for different reasons: 1.5 has a fraction, while
    // 3000000000 is whole but above 2147483647, the largest signed 32-bit value.
    const std::vector<BadRecord> cases = {
        {read<Match>, Json::array(), "Match: must be a record"},
        {read<Match>, without(kMatch, "_id"), "Match: member _id is missing"},
        {read<Match>, patched(kMatch, "/_id", nullptr), "Match: member _id is missing"},
        {read<Match>, patched(kMatch, "/entries", "a"), "Match: member entries must be a list"},
        {read<Match>, patched(kMatch, "/entries/1", 5),
         "Match: member entries[1] must be an entry id, a list of player ids or null"},
        {read<Match>, patched(kMatch, "/entries/1", Json::array({"p", 3})),
         "Match: member entries[1][1] must be a text"},
        {read<Match>, patched(kMatch, "/state", "done"),
         "Match: member state must be one of open, planned, running, paused, played, bye, skipped, incomplete"},
        {read<Match>, patched(kMatch, "/encounters/0", Json::array({Json::array({1})})),
         "Match: member encounters[0][0] must be a list of 2 values"},
        {read<Match>, patched(kMatch, "/encounters/0", Json::array({Json::array({1, "2"})})),
         "Match: member encounters[0][0][1] must be a whole number"},
        {read<Match>, patched(kMatch, "/order", 1.5), "Match: member order must be a whole number"},
        {read<Match>, patched(kMatch, "/order", 3000000000LL), "Match: member order must be a whole number"},
        {read<Match>, patched(kMatch, "/adminConfirmation", 0), "Match: member adminConfirmation must be a boolean"},
        {read<Match>, patched(kMatch, "/winner", "left"), "Match: member winner must be a whole number"},
        {read<Stage>, patched(kStage, "/options", "x"), "Stage: member options must be a record"},
        {read<Stage>, patched(kStage, "/options/pointsForWin", "2"),
         "StageOptions: member pointsForWin must be a number"},
        {read<Stage>, patched(kStage, "/options/matchConfigurations", Json::array({Json::object()})),
         "MatchConfiguration: member name is missing"},
        {read<Stage>, patched(kStage, "/standingsConfig/columns", Json::array({1})),
         "StandingsConfig: member columns[0] must be a record"},
        {read<TournamentOptions>, Json{{"tvxAppEnabled", "yes"}},
         "TournamentOptions: member tvxAppEnabled must be a boolean"},
        {read<Discipline>,
         Json{{"_id", "d"},
              {"tournamentId", "t"},
              {"order", 0},
              {"name", "n"},
              {"shortName", "D1"},
              {"entryType", nullptr}},
         "Discipline: member entryType is missing"},
        {read<Round>,
         Json{{"_id", "r"},
              {"tournamentId", "t"},
              {"stageId", "s"},
              {"groupId", "g"},
              {"groupOrder", 0},
              {"order", 0},
              {"index", 0},
              {"name", "FINAL"}},
         "Round: member name must be one of FINALS, THIRD_PLACE, BASE_ROUND, WINNER_BRACKET, LOSER_BRACKET, "
         "DIRECT_PLAYOFFS_PLACE, POULE_ROUND, BARRAGE"},
        {read<Entry>, Json{{"_id", "a_b"}, {"type", "team"}}, "Entry: member players is missing"},
        {read<Entry>, Json{{"_id", "x"}, {"type", "player_name"}}, "Entry: member name is missing"},
        {read<Entry>, Json{{"_id", "x"}, {"type", "player"}, {"reference", Json::array({Json{{"_id", "r"}}})}},
         "EntryReference: member database is missing"},
        {read<Court>, Json{{"_id", 7}, {"number", 1}, {"name", "1"}}, "Court: member _id must be a text"},
    };
    for (const BadRecord& bad : cases) {
        // Adds the damaged record to any failure below, as the loop's line number alone would not
        // tell which case failed.
        SCOPED_TRACE(toJsonText(bad.json));
        try {
            bad.read(bad.json);
            // Reached only when the reader accepts the record. It records a failure without
            // leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const RecordFormatError& error) {
            // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
            EXPECT_STREQ(error.what(), bad.message);
        }
    }
}

// Here 2.0 is stored as a floating-point number and must still read as 2, while 1.5 is refused in
// the table above.
TEST(RecordsFormat, WholeNumbersWrittenWithAFractionAreAccepted) {
    const Match match = Match::fromJson(patched(kMatch, "/order", 2.0));
    EXPECT_EQ(match.order, 2);
}

}  // namespace
}  // namespace qor
