/*
 * Tests the binding layer through its JSON calls: a session for one tournament with its manager,
 * reader, persistence, seeding and stream calls, and the helper calls that need no session. Two
 * beds build the page services on a fake scheduler and a fixed random sequence, so the runs repeat
 * exactly. SessionBed runs the scheduler until an answer has come, while HelperBed expects the
 * answer during the call itself. Answers are compared as objects with ok and either value or
 * error, so the tests fix the message texts and the shape that callers see.
 */
#include "boundary/binding/EngineSession.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "boundary/binding/HelperCalls.h"
#include "engine/json/JsonText.h"
#include "engine/records/RecordFormatError.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/SequenceRandomSource.h"

namespace qor::binding {
namespace {

// One session on a virtual clock, called the way the module calls it.
struct SessionBed {
    // The session takes the page and the scheduler declared below, so it must stay the last
    // member: members are built in the order of declaration, whatever the order here.
    SessionBed() : session(page, TournamentId("t1"), true, Json::object(), scheduler) {}

    // Makes a call, runs the scheduler until nothing is left to do and parses the answer. The
    // answer may come during the call or later; if there are several, the last one counts. A call
    // that never answers throws, so it cannot pass for a null answer.
    Json settle(const std::function<void(const Done&)>& call) {
        std::optional<std::string> text;
        call([&text](const std::string& answer) { text = answer; });
        scheduler.runUntilIdle();
        if (!text) throw std::logic_error("no answer");
        return parseJson(*text);
    }
    Json manage(const std::string& name, const Json& arguments) {
        return settle([&](const Done& done) { session.manager("t1", name, arguments, done); });
    }
    Json read(const std::string& name, const Json& arguments) {
        return settle([&](const Done& done) { session.reader(name, arguments, done); });
    }
    Json persist(const std::string& name, const Json& arguments) {
        return settle([&](const Done& done) { session.persistence(name, arguments, done); });
    }
    // The number of transactions in the log. Comparing it before and after a call shows whether
    // the call recorded anything.
    std::size_t logSize() { return persist("getTransactionLog", Json::array())["value"].size(); }

    testing::FakeScheduler scheduler;
    testing::SequenceRandomSource random{{1, 2, 3, 4, 5, 6, 7}};
    ResourceLock lock{scheduler};
    // Holds the three services above, so they have to be declared before it.
    PageServices page{scheduler, random, lock};
    EngineSession session;
};

// The whole answer of a failed call without key or details. Comparing against it also proves that
// no further member is present.
Json failure(const std::string& message) {
    return Json{{"ok", false}, {"error", {{"message", message}}}};
}

TEST(EngineSessionTest, OperationsAndQueriesAnswerWithTheRecordsAsStored) {
    SessionBed bed;
    const Json created = bed.manage("createTournament", Json::array({"table_soccer", {{"name", "Cup"}}, Json::object()}));
    ASSERT_EQ(created["ok"], true) << toJsonText(created);
    EXPECT_EQ(created["value"]["name"], "Cup");

    const Json read = bed.read("tournamentById", Json::array({"t1"}));
    EXPECT_EQ(read["value"]["_id"], "t1");
    EXPECT_EQ(bed.read("tournamentState", Json::array({"t1"}))["value"], "planned");
    // Creating the tournament is one transaction, and the two reads after it add none.
    EXPECT_EQ(bed.logSize(), 1U);
}

TEST(EngineSessionTest, BadCallsFailWithClearTextsAndRecordNothing) {
    SessionBed bed;
    bed.manage("createTournament", Json::array({"table_soccer", Json::object(), Json::object()}));
    const std::size_t before = bed.logSize();

    struct Case {
        const char* name;
        Json arguments;
        Json expected;
    };
    // The cases cover an unknown name, an argument of the wrong type, an id that is not stored,
    // arguments that are no list, and one argument too many. The last two share one message, since
    // both break the rule of a list of at most one argument.
    const std::vector<Case> cases{
        {"nope", Json::array(), failure("Unknown call nope")},
        {"matchById", Json::array({3}), failure("matchById: member arguments[0] must be a text")},
        {"matchById", Json::array({"m9"}), failure("Match not found: m9")},
        {"matchById", Json::object(), failure("matchById: takes a list of at most 1 arguments")},
        {"matchById", Json::array({"a", "b"}), failure("matchById: takes a list of at most 1 arguments")},
    };
    for (const Case& each : cases) EXPECT_EQ(bed.read(each.name, each.arguments), each.expected) << each.name;

    // The entry's id is a number where a text belongs. Just the word "Entry" is looked for in the
    // message, so its exact wording may change without breaking the test.
    const Json malformed = bed.manage("addEntriesToDiscipline", Json::array({Json::array({{{"_id", 5}}}), "d1"}));
    EXPECT_EQ(malformed["ok"], false);
    EXPECT_NE(malformed["error"]["message"].get<std::string>().find("Entry"), std::string::npos)
        << toJsonText(malformed);
    // Neither the failed reads nor the malformed manager call may leave a transaction behind.
    EXPECT_EQ(bed.logSize(), before);
}

TEST(EngineSessionTest, EngineErrorsCarryTheirKeyAndDetails) {
    SessionBed bed;
    bed.manage("createTournament", Json::array({"table_soccer", Json::object(), Json::object()}));
    // The tournament is still in the state "planned", which refuses pre-registrations. An engine
    // error carries a key and details beside the message, and the message repeats the key.
    const Json refused = bed.manage("addPreRegistration", Json::array({Json::array(), "d1", nullptr}));
    EXPECT_EQ(refused, (Json{{"ok", false},
                             {"error",
                              {{"key", "QOR_CORE-ERROR-INVALID_TOURNAMENT_STATE"},
                               {"details", {{"state", "planned"}}},
                               {"message", "QOR_CORE-ERROR-INVALID_TOURNAMENT_STATE"}}}}));
}

TEST(EngineSessionTest, StreamsTellEachAnswerUntilUnsubscribedOrClosed) {
    SessionBed bed;
    bed.manage("createTournament", Json::array({"table_soccer", Json::object(), Json::object()}));
    std::vector<Json> told;
    // The listener keeps every text it is told, so the tests below can check both the latest
    // answer and whether anything new has come.
    const auto listen = [&told](const std::string& text) { told.push_back(parseJson(text)); };

    const int state = bed.session.subscribe("tournamentState", Json::array({"t1"}), listen);
    // The first answer is the current state, told once the scheduler has run and without any
    // change being made.
    bed.scheduler.runUntilIdle();
    ASSERT_GT(state, 0);
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told.back(), (Json{{"ok", true}, {"value", "planned"}}));

    bed.manage("prepareForCheckIn", Json::array({2}));
    bed.scheduler.runUntilIdle();
    EXPECT_EQ(told.back()["value"], "check-in");
    bed.session.unsubscribe(state);
    const std::size_t afterUnsubscribe = told.size();
    // The call would be heard if the listener were still attached; the count taken before it must
    // therefore stay the same.
    bed.manage("switchToPreRegistration", Json::array());
    EXPECT_EQ(told.size(), afterUnsubscribe);

    // An unknown stream returns 0 instead of a subscription number, and the listener is told the
    // reason. A real subscription has a number above 0, as checked earlier.
    EXPECT_EQ(bed.session.subscribe("nope", Json::array(), listen), 0);
    EXPECT_EQ(told.back(), failure("Unknown stream nope"));

    // This subscription is left open on purpose, so that close has something to end. The count is
    // taken after close, and the read that follows must fail without telling the listener
    // anything.
    bed.session.subscribe("transactionStream", Json::array(), listen);
    bed.session.close();
    const std::size_t afterClose = told.size();
    EXPECT_EQ(bed.read("tournamentById", Json::array({"t1"})),
              failure("The tournament's engine objects were destroyed"));
    EXPECT_EQ(told.size(), afterClose);
}

TEST(EngineSessionTest, PersistenceOptionsContinueTheGivenLog) {
    testing::FakeScheduler scheduler;
    testing::SequenceRandomSource random{{1}};
    ResourceLock lock{scheduler};
    const PageServices page{scheduler, random, lock};
    // A session can take up an existing log: the options give the number, timestamp and internal
    // id to continue from, and the current number then reads 4 although this session has recorded
    // nothing.
    EngineSession continued(page, TournamentId("t1"), true,
                            Json{{"transactionNumber", 4}, {"transactionTimestamp", 1700000000000}, {"internalId", "x"}},
                            scheduler);
    Json number;
    // The scheduler is not run here, so the answer has to arrive during the call.
    continued.persistence("getCurrentTransactionNumber", Json::array(),
                          [&number](const std::string& text) { number = parseJson(text); });
    EXPECT_EQ(number, (Json{{"ok", true}, {"value", 4}}));

    // The number given as the text "4" is refused already by the constructor, not by a later call.
    EXPECT_THROW(EngineSession(page, TournamentId("t1"), true, Json{{"transactionNumber", "4"}}, scheduler),
                 RecordFormatError);
}

// The page-wide helpers, called the way the module calls them.
struct HelperBed {
    // Helpers answer at once, so the scheduler is not run. If one did not answer, the result would
    // stay a null Json and the comparisons on its value would fail.
    Json call(const std::string& name, const Json& arguments) {
        Json answer;
        runCall(helperCalls(), page, name, arguments, [&answer](const std::string& text) { answer = parseJson(text); });
        return answer;
    }

    testing::FakeScheduler scheduler;
    testing::SequenceRandomSource random{{0, 1, 2}};
    ResourceLock lock{scheduler};
    PageServices page{scheduler, random, lock};
};

TEST(EngineSessionTest, HelpersAnswerThroughThePageServices) {
    HelperBed bed;
    const auto call = [&bed](const std::string& name, const Json& arguments) { return bed.call(name, arguments); };
    const std::string id = call("createId", Json::array())["value"];
    EXPECT_EQ(id.substr(0, 4), "qor:");
    EXPECT_EQ(call("randomId", Json::array({"ab", 5}))["value"].get<std::string>().size(), 5U);
    EXPECT_EQ(call("splitPersonName", Json::array({"Smith, Ann"}))["value"],
              (Json{{"firstName", "Ann"}, {"lastName", "Smith"}}));
    // Three cases that plain ASCII lowering would miss: the umlaut, the dotted capital I, which
    // becomes an i followed by a combining dot, and the capital sigma, which takes its final form
    // at the end of a word.
    EXPECT_EQ(call("toLowerCase", Json::array({"M\u00dcLLER \u0130STANBUL \u039f\u03a3"}))["value"],
              "m\u00fcller i\u0307stanbul \u03bf\u03c2");
    // The ids are given as b, a and come out as a_b, so the key does not depend on the order of
    // the entries.
    EXPECT_EQ(call("entryKey", Json::array({Json::array({"b", "a"})}))["value"], "a_b");
    // The expected text is the SHA-1 digest of "abc" in hexadecimal.
    EXPECT_EQ(call("hashString", Json::array({"abc"}))["value"], "a9993e364706816aba3e25717850c26c9cd0d89d");

    const Json options = call("completeStageOptions", Json::array({{{"numRoundsPlanned", 7}}}))["value"];
    EXPECT_EQ(options["numRoundsPlanned"], 7);
    const Json defaults = StageOptions::defaults().toJson();
    // The given value 7 is kept, and each member of the default options must be present, whatever
    // its value.
    for (const auto& member : defaults.items()) EXPECT_TRUE(options.contains(member.key())) << member.key();
    const Json columns = call("getAvailableColumns", Json::array({"swiss", options}))["value"];
    ASSERT_FALSE(columns.empty());
    EXPECT_EQ(columns[0]["visible"], true);
    // Options that are no object make the call fail rather than fall back to defaults.
    EXPECT_EQ(call("getAvailableColumns", Json::array({"swiss", 3}))["ok"], false);

    const Json chain = call("validateTransactionChain", Json::array({Json::array(), nullptr}));
    // A chain without transactions counts as valid.
    EXPECT_EQ(chain["value"]["validation"]["isValid"], true);
}

// A sport may give the settings of its encounter as flat fields. They are gathered into one
// configuration named "Default", with false for a missing twoAhead or quickEntry.
TEST(EngineSessionTest, StageOptionDefaultsMakeTheEncounterOfASportsFlatFields) {
    HelperBed bed;
    struct Case {
        const char* partial;
        const char* encounters;
    };
    const std::vector<Case> cases{
        {R"({"numPoints":13,"numSets":1,"pointsForWin":1,"pointsForDraw":0,"draw":false,"quickEntry":false,)"
         R"("byeRating":true,"pairingStyle":"dutch"})",
         R"([{"name":"Default","draw":false,"numPoints":13,"numSets":1,"twoAhead":false,"quickEntry":false}])"},
        {R"({"numPoints":10,"numSets":2,"draw":true,"twoAhead":true})",
         R"([{"name":"Default","draw":true,"numPoints":10,"numSets":2,"twoAhead":true,"quickEntry":false}])"},
        {R"({"numPoints":13,"matchConfigurations":[{"name":"Doubles","draw":false,"numPoints":5,"numSets":3,)"
         R"("twoAhead":false,"quickEntry":true}]})",
         R"([{"name":"Doubles","draw":false,"numPoints":5,"numSets":3,"twoAhead":false,"quickEntry":true}])"},
    };
    for (const Case& given : cases) {
        const Json partial = parseJson(given.partial);
        const Json options = bed.call("completeStageOptions", Json::array({partial}))["value"];
        // Compared as text, so the order of the members counts as well as their values.
        EXPECT_EQ(toJsonText(options["matchConfigurations"]), given.encounters) << given.partial;
        // The flat fields must be gone from the stage options, so that a setting is not held in
        // two places. The fields of the stage itself, checked below, stay where they are with
        // their given values.
        for (const char* flat : {"name", "draw", "numPoints", "numSets", "twoAhead", "quickEntry"})
            EXPECT_FALSE(options.contains(flat)) << given.partial << " keeps " << flat;
        for (const char* stage : {"pointsForWin", "pointsForDraw", "byeRating", "pairingStyle"}) {
            if (partial.contains(stage)) {
                EXPECT_EQ(options[stage], partial[stage]) << given.partial;
            }
        }
    }
}

TEST(EngineSessionTest, MatchPointsReadWhatAResultBoxIsGiven) {
    HelperBed bed;
    // A single set gives its own points, as 7 and 5. Otherwise wins are counted: in the second
    // case the first encounter goes 2:0 in sets to one side and the second 1:2 to the other, which
    // makes 1:1. A text or a fraction reads as null, and the set [1], which lacks a side, adds
    // nothing to the 1:0. An empty list or a value that is no list gives null.
    const std::vector<std::pair<Json, Json>> cases{
        {parseJson("[[[7,5]]]"), parseJson("[7,5]")},
        {parseJson("[[[2,0],[7,1]],[[1,2],[3,7],[7,2]]]"), parseJson("[1,1]")},
        {parseJson("[[[7,null]]]"), parseJson("[7,null]")},
        {parseJson("[[[\"x\",3.5]]]"), parseJson("[null,null]")},
        {parseJson("[[[7,3],[1]]]"), parseJson("[1,0]")},
        {parseJson("[]"), Json(nullptr)},
        {parseJson("\"none\""), Json(nullptr)},
    };
    for (const auto& [encounters, points] : cases) {
        EXPECT_EQ(bed.call("matchPoints", Json::array({encounters})), (Json{{"ok", true}, {"value", points}}))
            << toJsonText(encounters);
    }
}

TEST(EngineSessionTest, ResultEntryHelpersAnswerWithTheEnginesRules) {
    HelperBed bed;
    // Checks that the call succeeded before handing out its value, so a failure is reported with
    // the helper's name.
    const auto value = [&bed](const std::string& name, const Json& arguments) {
        const Json answer = bed.call(name, arguments);
        EXPECT_EQ(answer["ok"], true) << name << " " << toJsonText(answer);
        return answer["value"];
    };
    const auto configuration = [](int numSets) {
        return Json{{"name", "Match"}, {"draw", false},    {"numPoints", 7},
                    {"numSets", numSets}, {"twoAhead", false}, {"quickEntry", false}};
    };
    // Two won sets decide this encounter, so it can run to three sets; the other needs one.
    // Neither allows a draw.
    const Json bestOfThree = configuration(2);
    const Json noDraw = configuration(1);
    const Json options = {{"matchConfigurations", Json::array({bestOfThree, noDraw})}};

    // Padding fills up to numSets rows per encounter, two and one here. Points already entered
    // stay, and what is missing becomes a pair of nulls.
    EXPECT_EQ(value("padEncounters", Json::array({Json::array(), options})),
              parseJson("[[[null,null],[null,null]],[[null,null]]]"));
    EXPECT_EQ(value("padEncounters", Json::array({parseJson("[[[7,3]]]"), options})),
              parseJson("[[[7,3],[null,null]],[[null,null]]]"));

    // Takes the first of each list, then the second, then the third, passing over lists that have
    // run out: b has one element and c two, so a3 comes last.
    EXPECT_EQ(value("interleave", Json::array({parseJson("[[\"a1\",\"a2\",\"a3\"],[\"b1\"],[\"c1\",\"c2\"]]")})),
              parseJson("[\"a1\",\"b1\",\"c1\",\"a2\",\"c2\",\"a3\"]"));
    EXPECT_EQ(value("matchConfigurations", Json::array({options})).size(), 2U);
    EXPECT_EQ(value("matchConfigurations", Json::array({Json::object()}))[0]["numPoints"], 7);

    // For the configuration that needs two won sets, 1:1 is still open and gives 1, while 2:0 is
    // decided and gives 0. An empty row after the decision is one too many and gives -1. A single
    // empty row is not enough and gives 1.
    const std::vector<std::pair<Json, int>> states{
        {parseJson("[[7,3],[3,7]]"), 1},
        {parseJson("[[7,3],[7,5]]"), 0},
        {parseJson("[[7,3],[7,5],[null,null]]"), -1},
        {parseJson("[[null,null]]"), 1},
    };
    for (const auto& [sets, state] : states)
        EXPECT_EQ(value("encounterInputState", Json::array({sets, bestOfThree})), state) << toJsonText(sets);

    const Json single = {{"matchConfigurations", Json::array({noDraw})}};
    // A tie fails because the configuration allows no draw; a missing side and a number given as
    // text are not valid either. These answer false with ok true, whereas "yes" in place of a
    // boolean makes the call itself fail.
    EXPECT_EQ(value("isValidResult", Json::array({parseJson("[[[7,3]]]"), true, single})), true);
    EXPECT_EQ(value("isValidResult", Json::array({parseJson("[[[7,7]]]"), true, single})), false);
    EXPECT_EQ(value("isValidResult", Json::array({parseJson("[[[7,null]]]"), true, single})), false);
    EXPECT_EQ(value("isValidResult", Json::array({parseJson("[[[\"7\",3]]]"), true, single})), false);
    EXPECT_EQ(bed.call("isValidResult", Json::array({parseJson("[[[7,3]]]"), "yes", single}))["ok"], false);
}

TEST(EngineSessionTest, PoulesFinishedAsksTheSeedingServiceAboutASourceStage) {
    SessionBed bed;
    bed.manage("createTournament", Json::array({"table_soccer", Json::object(), Json::object()}));
    const auto ask = [&bed](const Json& arguments) {
        return bed.settle([&](const Done& done) { bed.session.seeding("poulesFinished", arguments, done); });
    };
    // The stage was never created, and the answer is a plain false rather than an error. A third
    // argument is refused.
    EXPECT_EQ(ask(Json::array({"s9", Json::object()})), (Json{{"ok", true}, {"value", false}}));
    EXPECT_EQ(ask(Json::array({"s9", Json::object(), 1}))["ok"], false);
    EXPECT_EQ(bed.settle([&](const Done& done) { bed.session.seeding("nope", Json::array(), done); }),
              failure("Unknown call nope"));
}

TEST(EngineSessionTest, ModeHelpersAnswerTheModesFlagsAndCategory) {
    HelperBed bed;
    const Json swiss = bed.call("modeConfig", Json::array({"swiss"}));
    ASSERT_EQ(swiss["ok"], true);
    EXPECT_EQ(swiss["value"]["supportedEntryTypes"], Json::array({"single", "team_name", "byp", "dyp"}));
    EXPECT_EQ(swiss["value"]["supportsPairingStyle"], true);
    EXPECT_EQ(bed.call("modeConfig", Json::array({"snake_draw"}))["value"]["bucketCategories"][0]["buckets"].size(), 2U);
    EXPECT_EQ(bed.call("modeConfig", Json::array({"elimination"}))["value"]["drawAllowed"], false);
    for (const auto& [mode, category] : std::vector<std::pair<std::string, std::string>>{
             {"swiss", "qualifying"}, {"double_elimination", "elimination"}, {"poules", "poules"}}) {
        EXPECT_EQ(bed.call("modeCategory", Json::array({mode}))["value"], category) << mode;
    }
    // A mode that does not exist and a missing argument both fail instead of answering with some
    // default mode.
    for (const char* name : {"modeConfig", "modeCategory"}) {
        EXPECT_EQ(bed.call(name, Json::array({"chess"}))["ok"], false) << name;
        EXPECT_EQ(bed.call(name, Json::array())["ok"], false) << name;
    }
}

TEST(EngineSessionTest, BracketAndStandingsHelpersAnswerWithTheEnginesRules) {
    HelperBed bed;
    const auto call = [&bed](const std::string& name, const Json& arguments) { return bed.call(name, arguments); };
    const auto ids = [](const Json& columns) {
        std::vector<std::string> found;
        for (const Json& column : columns) found.push_back(column["_id"]);
        return found;
    };

    // The number in a round's name is its place in the winner bracket: W2 is missing, so place 2
    // holds null and W3 still stands at 3. The loser rounds run from 0 to 4 without a gap.
    EXPECT_EQ(call("roundsToBrackets", Json::array({Json::array({"W0", "L0", "W1", "L1", "L2", "W3", "L3", "L4"})}))["value"],
              (Json{{"winnerBracket", Json::array({"W0", "W1", nullptr, "W3"})},
                    {"loserBracket", Json::array({"L0", "L1", "L2", "L3", "L4"})}}));
    EXPECT_EQ(call("roundsToBrackets", Json::array({Json::array()}))["value"],
              (Json{{"winnerBracket", Json::array()}, {"loserBracket", Json::array()}}));

    const Json options = StageOptions::defaults().toJson();
    // Stored columns carry little more than an id and flags. "lives" is no column for these swiss
    // options, so the selection drops it, while "rank" stays although it is not visible. The
    // selection also fills in members that were not stored, such as main and renderer.
    const Json stored = Json::array({{{"_id", "points"}, {"sort", true}, {"visible", true}},
                                     {{"_id", "lives"}, {"sort", true}, {"visible", true}},
                                     {{"_id", "rank"}, {"sort", false}, {"visible", false}}});
    const Json selected = call("getSelectedColumns", Json::array({"swiss", options, stored}))["value"];
    EXPECT_EQ(ids(selected), (std::vector<std::string>{"points", "rank"}));
    EXPECT_EQ(selected[0]["main"], true);
    EXPECT_EQ(selected[1]["renderer"], "place");
    const Json all = call("listAllColumns", Json::array({"swiss", options, stored}))["value"];
    EXPECT_EQ(all[0]["_id"], "rank");
    EXPECT_EQ(all.size(), call("getAvailableColumns", Json::array({"swiss", options}))["value"].size() + 1);

    const auto row = [](const char* entry, int points, int startIndex) {
        return Json{{"_id", std::string("g_") + entry}, {"entryId", entry}, {"groupId", "g"},
                    {"points", points}, {"startIndex", startIndex}};
    };
    const Json config{{"columns", stored}, {"direction", "rtl"}, {"hidePaused", false}, {"hideRemoved", true}};
    const Json sorted =
        call("sortStandings", Json::array({Json::array({row("a", 1, 0), row("b", 3, 1), row("c", 3, 2)}), config, selected}))["value"];
    // b and c share 3 points and stand in the order of their startIndex, 1 before 2; a has 1 point
    // and moves from first to last.
    ASSERT_EQ(sorted.size(), 3U);
    EXPECT_EQ(sorted[0]["entryId"], "b");
    EXPECT_EQ(sorted[1]["entryId"], "c");
    EXPECT_EQ(sorted[2]["points"], 1);

    struct Case {
        const char* name;
        Json arguments;
    };
    // One malformed argument for each helper: a round that is a number, a column id that is a
    // number and a renderer that does not exist.
    for (const Case& each : std::vector<Case>{
             {"roundsToBrackets", Json::array({Json::array({3})})},
             {"getSelectedColumns", Json::array({"swiss", options, Json::array({{{"_id", 3}}})})},
             {"sortStandings", Json::array({Json::array(), config, Json::array({{{"_id", "points"}, {"renderer", "nope"}}})})},
         }) {
        EXPECT_EQ(call(each.name, each.arguments)["ok"], false) << each.name;
    }
}

TEST(EngineSessionTest, SportXMLExportAnswersOneFilePerGroupWithThePlayersDetails) {
    SessionBed bed;
    bed.manage("createTournament", Json::array({"table_soccer", Json::object(), Json::object()}));
    const Json standings{{"columns", Json::array()}, {"direction", "rtl"}, {"hidePaused", false}, {"hideRemoved", false}};
    // The setup has to run in this order: discipline with its stage, check-in, entries, then the
    // start of the stage. The export is read from the started stage.
    const Json discipline = bed.manage(
        "addDisciplineWithStage",
        Json::array({"Open Singles", "OS", "Qualification", "single", "swiss", {{"numRoundsPlanned", 1}}, standings,
                     Json::object()}))["value"];
    bed.manage("prepareForCheckIn", Json::array({1}));
    const auto player = [](const char* id, const char* last) {
        return Json{{"_id", id}, {"type", "player"}, {"firstName", "Ann"}, {"lastName", last},
                    {"reference", Json::array({{{"_id", id}, {"database", "playerdb"}}})}};
    };
    bed.manage("addEntriesToDiscipline", Json::array({Json::array({player("p1", "Berg"), player("p2", "Dahl")}), discipline["_id"]}));
    const Json stages = bed.read("stagesByDiscipline", Json::array({discipline["_id"]}))["value"];
    ASSERT_EQ(bed.manage("startStages", Json::array({Json::array({stages[0]["_id"]})}))["ok"], true);

    // The club and the pass number are not part of the entries added above. They reach the file
    // through this argument, which is keyed by the player's id.
    const Json players{{"p1", {{"verein", "SC Nord"}, {"spielerpass", "4711"}}}, {"p2", {{"spielerpass", "p2"}}}};
    Json groupTexts = Json::object();
    groupTexts["COMMON-QUALIFICATION"] = "Qualifikation";
    const Json files = bed.read("exportSportXML", Json::array({players, groupTexts}));
    ASSERT_EQ(files["ok"], true) << toJsonText(files);
    ASSERT_EQ(files["value"].size(), 1U);
    // The file carries the name of the stage, "Qualification", and not that of the discipline,
    // "Open Singles".
    EXPECT_EQ(files["value"][0]["disciplineName"], "Qualification");
    const std::string xml = files["value"][0]["xml"];
    EXPECT_NE(xml.find("SC Nord"), std::string::npos) << xml;
    EXPECT_NE(xml.find("4711"), std::string::npos) << xml;

    // The players' details must be an object, so even an empty list is refused. For a wrong member
    // inside it, the message gives the full path to the value.
    EXPECT_EQ(bed.read("exportSportXML", Json::array({Json::array()}))["ok"], false);
    Json badClub = Json::object();
    badClub["p1"]["verein"] = 3;
    EXPECT_EQ(bed.read("exportSportXML", Json::array({badClub}))["error"]["message"],
              "exportSportXML: arguments[0].p1.verein must be a text");
}

}  // namespace
}  // namespace qor::binding
