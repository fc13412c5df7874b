/*
 * Drives a session through its call interface: a call name and JSON arguments go in, and a JSON
 * text comes back through a callback, holding either ok true with a value or ok false with an
 * error. The bed supplies a fake scheduler and a scripted random source and runs the scheduler
 * before it reads an answer. Tests on the bed create the tournament first, so that later calls
 * have a record to work on. The last two tests build their own services, for continuing a log and
 * for helpers that need no session.
 */
#include "engine/binding/EngineSession.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/binding/HelperCalls.h"
#include "engine/json/JsonText.h"
#include "engine/records/RecordFormatError.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/SequenceRandomSource.h"

namespace qor::binding {
namespace {

// One session on a virtual clock, called the way the module calls it.
struct SessionBed {
    SessionBed() : session(page, TournamentId("t1"), true, Json::object(), scheduler) {}

    // Makes one call and returns its parsed answer. The answer may come at once or from queued
    // work, so the scheduler is run until idle before the text is read. A call that has not
    // answered by then throws, which fails the test instead of passing an empty result on. The
    // callback writes to a local variable, so it must not be called after this method returns.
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
    // Asks for the log through the session itself, so this must be a call that adds no
    // transaction.
    std::size_t logSize() { return persist("getTransactionLog", Json::array())["value"].size(); }

    // The order of these members matters: lock and page are built from those above them, and
    // session from page and scheduler. Destruction runs in reverse, so the session goes while its
    // services still exist.
    testing::FakeScheduler scheduler;
    testing::SequenceRandomSource random{{1, 2, 3, 4, 5, 6, 7}};
    ResourceLock lock{scheduler};
    PageServices page{scheduler, random, lock};
    EngineSession session;
};

// The complete answer for an error with a message alone. Comparing whole values also shows that no
// key or details were added.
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
    // Creating the tournament made one transaction, and the two reads added none.
    EXPECT_EQ(bed.logSize(), 1U);
}

TEST(EngineSessionTest, BadCallsFailWithClearTextsAndRecordNothing) {
    SessionBed bed;
    bed.manage("createTournament", Json::array({"table_soccer", Json::object(), Json::object()}));
    // The creation is logged too, so the count is taken after it and must be the same at the end.
    const std::size_t before = bed.logSize();

    struct Case {
        const char* name;
        Json arguments;
        Json expected;
    };
    // In turn: an unknown name, an argument of the wrong kind, a valid id without a record,
    // arguments that are not a list, and a list that is too long.
    const std::vector<Case> cases{
        {"nope", Json::array(), failure("Unknown call nope")},
        {"matchById", Json::array({3}), failure("matchById: member arguments[0] must be a text")},
        {"matchById", Json::array({"m9"}), failure("Match not found: m9")},
        {"matchById", Json::object(), failure("matchById: takes a list of at most 1 arguments")},
        {"matchById", Json::array({"a", "b"}), failure("matchById: takes a list of at most 1 arguments")},
    };
    for (const Case& each : cases) EXPECT_EQ(bed.read(each.name, each.arguments), each.expected) << each.name;

    // The entry's _id is a number where a text belongs. The message only has to mention Entry, so
    // its exact wording may change.
    const Json malformed = bed.manage("addEntriesToDiscipline", Json::array({Json::array({{{"_id", 5}}}), "d1"}));
    EXPECT_EQ(malformed["ok"], false);
    EXPECT_NE(malformed["error"]["message"].get<std::string>().find("Entry"), std::string::npos)
        << toJsonText(malformed);
    EXPECT_EQ(bed.logSize(), before);
}

TEST(EngineSessionTest, EngineErrorsCarryTheirKeyAndDetails) {
    SessionBed bed;
    bed.manage("createTournament", Json::array({"table_soccer", Json::object(), Json::object()}));
    // A new tournament is in state planned, which this operation refuses. Unlike the plain
    // failures, the answer carries a key and details, and the message repeats the key.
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
    const auto listen = [&told](const std::string& text) { told.push_back(parseJson(text)); };

    // The returned number is the handle for unsubscribe. It is above 0 on success; 0 reports a
    // refused subscription, as with the unknown stream below.
    const int state = bed.session.subscribe("tournamentState", Json::array({"t1"}), listen);
    bed.scheduler.runUntilIdle();
    ASSERT_GT(state, 0);
    // A new listener is told the current answer once, without any change having happened.
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told.back(), (Json{{"ok", true}, {"value", "planned"}}));

    bed.manage("prepareForCheckIn", Json::array({2}));
    bed.scheduler.runUntilIdle();
    EXPECT_EQ(told.back()["value"], "check-in");
    bed.session.unsubscribe(state);
    const std::size_t afterUnsubscribe = told.size();
    bed.manage("switchToPreRegistration", Json::array());
    EXPECT_EQ(told.size(), afterUnsubscribe);

    EXPECT_EQ(bed.session.subscribe("nope", Json::array(), listen), 0);
    // A refused subscription still calls the listener, so the reason arrives there while the
    // return value is 0.
    EXPECT_EQ(told.back(), failure("Unknown stream nope"));

    // This subscription is still open when the session closes, so close has to end it.
    bed.session.subscribe("transactionStream", Json::array(), listen);
    bed.session.close();
    const std::size_t afterClose = told.size();
    // Calls after close still get an answer, a failure, rather than leaving the caller waiting.
    EXPECT_EQ(bed.read("tournamentById", Json::array({"t1"})),
              failure("The tournament's engine objects were destroyed"));
    EXPECT_EQ(told.size(), afterClose);
}

TEST(EngineSessionTest, PersistenceOptionsContinueTheGivenLog) {
    testing::FakeScheduler scheduler;
    testing::SequenceRandomSource random{{1}};
    ResourceLock lock{scheduler};
    const PageServices page{scheduler, random, lock};
    EngineSession continued(page, TournamentId("t1"), true,
                            Json{{"transactionNumber", 4}, {"transactionTimestamp", 1700000000000}, {"internalId", "x"}},
                            scheduler);
    Json number;
    continued.persistence("getCurrentTransactionNumber", Json::array(),
                          [&number](const std::string& text) { number = parseJson(text); });
    // The scheduler was not run, so this call must answer before it returns. Numbering goes on
    // from the given 4.
    EXPECT_EQ(number, (Json{{"ok", true}, {"value", 4}}));

    // The text "4" is not accepted for the number 4. The constructor has no callback to answer
    // through, so it throws.
    EXPECT_THROW(EngineSession(page, TournamentId("t1"), true, Json{{"transactionNumber", "4"}}, scheduler),
                 RecordFormatError);
}

TEST(EngineSessionTest, HelpersAnswerThroughThePageServices) {
    testing::FakeScheduler scheduler;
    testing::SequenceRandomSource random{{0, 1, 2}};
    ResourceLock lock{scheduler};
    PageServices page{scheduler, random, lock};
    // The answer is returned without running the scheduler, so each helper used here has to call
    // back before runCall returns; otherwise the result would be null.
    const auto call = [&page](const std::string& name, const Json& arguments) {
        Json answer;
        runCall(helperCalls(), page, name, arguments, [&answer](const std::string& text) { answer = parseJson(text); });
        return answer;
    };
    const std::string id = call("createId", Json::array())["value"];
    // Only the prefix is compared, as the rest of the id is generated.
    EXPECT_EQ(id.substr(0, 4), "qor:");
    EXPECT_EQ(call("randomId", Json::array({"ab", 5}))["value"].get<std::string>().size(), 5U);
    EXPECT_EQ(call("splitPersonName", Json::array({"Smith, Ann"}))["value"],
              (Json{{"firstName", "Ann"}, {"lastName", "Smith"}}));
    EXPECT_EQ(call("entryKey", Json::array({Json::array({"b", "a"})}))["value"], "a_b");
    EXPECT_EQ(call("hashString", Json::array({"abc"}))["value"], "a9993e364706816aba3e25717850c26c9cd0d89d");

    const Json options = call("completeStageOptions", Json::array({{{"numRoundsPlanned", 7}}}))["value"];
    EXPECT_EQ(options["numRoundsPlanned"], 7);
    const Json defaults = StageOptions::defaults().toJson();
    // Completing keeps the given 7 and must add whatever the defaults have. Only the presence of
    // the names is checked, not their values.
    for (const auto& member : defaults.items()) EXPECT_TRUE(options.contains(member.key())) << member.key();
    const Json columns = call("getAvailableColumns", Json::array({"swiss", options}))["value"];
    ASSERT_FALSE(columns.empty());
    EXPECT_EQ(columns[0]["visible"], true);
    // The number 3 is no set of options and must be refused, not replaced by defaults.
    EXPECT_EQ(call("getAvailableColumns", Json::array({"swiss", 3}))["ok"], false);

    // A log without transactions counts as a valid chain.
    const Json chain = call("validateTransactionChain", Json::array({Json::array(), nullptr}));
    EXPECT_EQ(chain["value"]["validation"]["isValid"], true);
}

}  // namespace
}  // namespace qor::binding
