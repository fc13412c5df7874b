/*
 * Checks the exact error texts for malformed import files on two routes: tournament trees go
 * through ImportTestBed, and older documents go through LegacyTournamentConverter, which throws a
 * TournamentFileError. Each case starts from a valid fixture and changes or removes a single
 * member, named by a JSON pointer, so the message can be traced to that member. The last two tests
 * cover a document that converts but fails on import, and a text that the parser refuses before
 * any conversion.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boundary/importing/LegacyTournamentConverter.h"
#include "boundary/importing/TournamentFileError.h"
#include "boundary/tests/importing/ImportTestBed.h"
#include "boundary/tests/importing/LegacyFixtures.h"
#include "boundary/tests/importing/TreeFixtures.h"
#include "engine/json/JsonParseError.h"
#include "engine/json/JsonText.h"

namespace qor {
namespace {

using testing::mutated;

// One change to a valid document and the full message it must cause. The pointer is a JSON pointer
// such as /entries/0/type, and an empty pointer means the whole document.
struct Mutation {
    std::string pointer;
    Json value;
    bool remove;
    std::string message;
};

Mutation set(std::string pointer, Json value, std::string message) {
    return {std::move(pointer), std::move(value), false, std::move(message)};
}

// Passes null as a filler value and relies on the flag. The flag is needed because null is also a
// value that a case can set, as one does for the first entry id of a discipline.
Mutation removed(std::string pointer, std::string message) {
    return {std::move(pointer), nullptr, true, std::move(message)};
}

// The loop includes its upper bound and so makes 10001 entries, one more than the limit named in
// the message. They have distinct ids and a valid type, which leaves the count as what is wrong.
Json manyEntries() {
    Json entries = Json::array();
    for (int index = 0; index <= 10000; ++index)
        entries.push_back({{"_id", "e" + std::to_string(index)}, {"type", "player_name"}});
    return entries;
}

// A pointer for the change, in the slash form. Messages write the same place with dots and
// brackets, so kMatchPath below spells it out again and must be kept in step by hand.
const std::string kGroup = "/disciplines/0/stages/0/groups/0";
// Must stay below kGroup: constants in one source file are initialised in the order of their
// definition, and this one reads the other.
const std::string kMatch = kGroup + "/rounds/0/matches/0";
const std::string kMatchPath = "Invalid tournament file: disciplines[0].stages[0].groups[0].rounds[0].matches[0]: ";

// Each malformed tree fails with one error that names the member at fault.
TEST(ImportFileErrors, MalformedTrees) {
    // Messages come in two forms. Some give the full path of the member, as in "entries[0].type:
    // must be one of". Others give the path of the enclosing record, then its type and member, as
    // in "disciplines[0].stages[0]: Stage: member state must be one of"; at the root that path is
    // empty. Limits differ by member: order starts at 0 and refuses -1, a court number starts at 1
    // and refuses 0, and startIndex may be negative. 1e20 has no fraction but is still refused as
    // a whole number for points. In the team p1_p9 the first player exists, so the error names
    // players[1].
    const std::vector<Mutation> cases = {
        set("", Json::array(), "Invalid tournament file: must be a record"),
        removed("/_id", "Invalid tournament file: _id: is missing"),
        set("/_id", 5, "Invalid tournament file: _id: must be a text"),
        set("/_id", "", "Invalid tournament file: _id: must not be empty"),
        removed("/sport", "Invalid tournament file: sport: is missing"),
        set("/state", "weird",
            "Invalid tournament file: Tournament: member state must be one of planned, pre-registration, check-in, "
            "ready, running, finished"),
        set("/adminIds", "u2", "Invalid tournament file: Tournament: member adminIds must be a list"),
        set("/options", Json::array(), "Invalid tournament file: options: must be a record"),
        set("/entries", Json::object(), "Invalid tournament file: entries: must be a list"),
        set("/entries", manyEntries(), "Invalid tournament file: entries: must not hold more than 10000 items"),
        set("/entries/0", "p1", "Invalid tournament file: entries[0]: must be a record"),
        set("/entries/0/type", "robot",
            "Invalid tournament file: entries[0].type: must be one of player, player_name, team_name, team"),
        set("/entries/0/name", "Ann", "Invalid tournament file: entries[0].name: must be a list"),
        set("/entries/0/name/0", 3, "Invalid tournament file: entries[0].name[0]: must be a text"),
        set("/entries/0/paused", "yes", "Invalid tournament file: entries[0].paused: must be true or false"),
        set("/entries/2", {{"_id", "p1_p9"}, {"type", "team"}, {"players", {"p1", "p9"}}},
            "Invalid tournament file: entries[2].players[1]: names no entry of the file"),
        removed("/disciplines", "Invalid tournament file: disciplines: is missing"),
        set("/disciplines/0/entryType", "quartet",
            "Invalid tournament file: disciplines[0]: Discipline: member entryType must be one of single, dyp, "
            "monster_dyp, byp, team_name"),
        set("/disciplines/0/entryIds/0", nullptr,
            "Invalid tournament file: disciplines[0].entryIds[0]: must be a text"),
        set("/disciplines/0/entryIds/1", "p9",
            "Invalid tournament file: disciplines[0].entryIds[1]: names no entry of the file"),
        set("/disciplines/0/stages/0/tournamentMode", "chess",
            "Invalid tournament file: disciplines[0].stages[0].tournamentMode: names no tournament mode"),
        set("/disciplines/0/stages/0/options", "x",
            "Invalid tournament file: disciplines[0].stages[0].options: must be a record"),
        set("/disciplines/0/stages/0/options/courtsPerMatch", 1.5,
            "Invalid tournament file: disciplines[0].stages[0]: StageOptions: member courtsPerMatch must be a whole "
            "number"),
        set("/disciplines/0/stages/0/state", 1,
            "Invalid tournament file: disciplines[0].stages[0]: Stage: member state must be one of planned, ready, "
            "group-creation, running, finished, cancelled"),
        set(kGroup + "/order", -1,
            "Invalid tournament file: disciplines[0].stages[0].groups[0].order: must be a whole number from 0 to "
            "2147483647"),
        set(kGroup + "/order", 1e300,
            "Invalid tournament file: disciplines[0].stages[0].groups[0].order: must be a whole number from 0 to "
            "2147483647"),
        removed(kGroup + "/standingsConfig",
                "Invalid tournament file: disciplines[0].stages[0].groups[0].standingsConfig: is missing"),
        set(kGroup + "/standingsConfig/columns/0/sort", "yes",
            "Invalid tournament file: disciplines[0].stages[0].groups[0].standingsConfig: StandingsColumn: member "
            "sort must be a boolean"),
        set(kGroup + "/standings/0/entryId", 7,
            "Invalid tournament file: disciplines[0].stages[0].groups[0].standings[0].entryId: must be a text"),
        set(kGroup + "/standings/0/startIndex", "first",
            "Invalid tournament file: disciplines[0].stages[0].groups[0].standings[0].startIndex: must be a whole "
            "number from -2147483648 to 2147483647"),
        set(kGroup + "/rounds/0/index", 2.5,
            "Invalid tournament file: disciplines[0].stages[0].groups[0].rounds[0].index: must be a whole number "
            "from 0 to 2147483647"),
        set(kGroup + "/rounds/0/name", Json::array(),
            "Invalid tournament file: disciplines[0].stages[0].groups[0].rounds[0].name: must be a text"),
        set(kMatch + "/entries", 7, kMatchPath + "Match: member entries must be a list"),
        set(kMatch + "/points", Json::array({1e20, 0}), kMatchPath + "Match: member points[0] must be a whole number"),
        set(kMatch + "/state", "won",
            kMatchPath + "Match: member state must be one of open, planned, running, paused, played, bye, "
                         "skipped, incomplete"),
        removed(kMatch + "/_id", kMatchPath + "Match: member _id is missing"),
        set("/courts/0/number", 0,
            "Invalid tournament file: courts[0].number: must be a whole number from 1 to 2147483647"),
        set("/courts/0/currentMatchId", 5, "Invalid tournament file: courts[0].currentMatchId: must be a text"),
    };
    for (const Mutation& each : cases) {
        // Each case gets its own bed, so nothing left over from an earlier import can influence
        // the result.
        testing::ImportTestBed bed;
        const Json tree = mutated(testing::smallTree(), each.pointer, each.value, each.remove);
        // Compares the complete text, so a reworded message has to be changed here too. The
        // pointer in the output tells which case failed.
        EXPECT_EQ(bed.failureOf(tree), each.message) << each.pointer;
    }
}

TEST(ImportFileErrors, MalformedOlderDocuments) {
    // Shorter than kMatch because older documents keep their rounds directly under a qualifying
    // item, without stages and groups.
    const std::string kMatch1 = "/qualifying/0/rounds/0/matches/0";
    // An unknown name type, mode or renderer has a message of its own that quotes the value: a
    // text without quotation marks, other values as JSON, so 3 gives "3" and an empty object gives
    // "{}". A missing name type gets the common form with a path instead. Values are not converted
    // between types: the text "2" is refused for pointsWin, which wants a number. A result needs
    // exactly two scores, so [7] is refused as a whole, while -7 in first place is reported as
    // result[0].
    const std::vector<Mutation> cases = {
        set("", "doc", "Invalid tournament file: must be a record"),
        set("/nameType", "quad", "Unknown name type: quad"),
        set("/nameType", 3, "Unknown name type: 3"),
        removed("/nameType", "Invalid tournament file: nameType: is missing"),
        set("/mode", "chess", "Unknown mode: chess"),
        set("/mode", Json::object(), "Unknown mode: {}"),
        set("/options/tableConfig/1/renderer", "stars", "Unknown renderer: stars"),
        removed("/qualifying", "Invalid tournament file: qualifying: is missing"),
        set("/eliminations", 1, "Invalid tournament file: eliminations: must be a list"),
        set("/options/tablesPerPlay", "two",
            "Invalid tournament file: options.tablesPerPlay: must be a whole number from -2147483648 to 2147483647"),
        set("/options/pointsWin", "2", "Invalid tournament file: options.pointsWin: must be a number"),
        removed("/options/disciplines/0/name",
                "Invalid tournament file: options.disciplines[0]: MatchConfiguration: member name is missing"),
        set("/options/tables/0/name", 7, "Invalid tournament file: options.tables[0].name: must be a text"),
        set("/qualifying/0/participants/0/_id", 4,
            "Invalid tournament file: qualifying[0].participants[0]._id: must be a text"),
        set(kMatch1 + "/result", Json::array({7}),
            "Invalid tournament file: qualifying[0].rounds[0].matches[0].result: must be a list of two scores"),
        set(kMatch1 + "/result/0", -7,
            "Invalid tournament file: qualifying[0].rounds[0].matches[0].result[0]: must be a whole number from 0 "
            "to 2147483647"),
        set(kMatch1 + "/timeStart", 1e300,
            "Invalid tournament file: qualifying[0].rounds[0].matches[0].timeStart: must be a whole number from 0 "
            "to 253402300799999"),
        set(kMatch1 + "/team1", "p1",
            "Invalid tournament file: qualifying[0].rounds[0].matches[0].team1: must be a record"),
        set(kMatch1 + "/disciplines/0/sets/0/scores", Json::array({1, "x"}),
            "Invalid tournament file: qualifying[0].rounds[0].matches[0].disciplines[0].sets[0].scores[1]: must be "
            "a whole number from 0 to 2147483647"),
        set("/qualifying/0/standings/0/stats/points", "two",
            "Invalid tournament file: qualifying[0].standings[0].stats.points: must be a number or true or false"),
        set("/eliminations/0/levels/0/name", 1,
            "Invalid tournament file: eliminations[0].levels[0].name: must be a text"),
    };
    for (const Mutation& each : cases) {
        // This fixture has both a qualifying and an elimination part, so pointers into either of
        // them find their target.
        const Json document =
            mutated(testing::legacyDocument(testing::kLegacySwissWithBracket), each.pointer, each.value, each.remove);
        try {
            // The converted tree is dropped because the case is about the exception. Returning
            // normally leads to the failure on the next line.
            static_cast<void>(LegacyTournamentConverter::convert(document));
            ADD_FAILURE() << each.pointer << " converts";
        } catch (const TournamentFileError& error) {
            EXPECT_EQ(std::string(error.what()), each.message) << each.pointer;
        }
    }
}

TEST(ImportFileErrors, PartnersWithoutPlayersCannotBeImported) {
    // Only the name type changes, so the document still converts, but its entries now count as
    // teams that have no players.
    const Json document = mutated(testing::legacyDocument(testing::kLegacySwissWithBracket), "/nameType", "dyp");
    testing::ImportTestBed bed;
    // The conversion has to succeed here, since its result is the argument. The message therefore
    // comes from the import and lacks the "Invalid tournament file" prefix.
    EXPECT_EQ(bed.failureOf(LegacyTournamentConverter::convert(document)),
              "Team entry p1 has no players; export version too old for import");
}

TEST(ImportFileErrors, DeeplyNestedTextIsRefusedWhileParsing) {
    // Well-formed JSON: 300 lists inside each other, within one object. Its brackets balance, so
    // the depth is what the parser must object to.
    const std::string deep = "{\"_id\":" + std::string(300, '[') + std::string(300, ']') + "}";
    // Expects the parser's own error type, which shows that the text is refused before the import
    // checks could see it.
    EXPECT_THROW(static_cast<void>(parseJson(deep)), JsonParseError);
}

}  // namespace
}  // namespace qor
