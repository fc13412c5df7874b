/*
 * Calls the importLegacyDocument helper through runCall on virtual time and checks the answer
 * object: ok with a value when the document converts, ok false with an error when it does not.
 * Each test builds its own HelperBed, whose call method runs the scheduler until it is idle and
 * only then parses the answer text, so the test can read a finished answer straight away.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "boundary/binding/HelperCalls.h"
#include "boundary/tests/importing/LegacyFixtures.h"
#include "engine/json/JsonText.h"
#include "engine/lock/ResourceLock.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/LoggerFactoryScope.h"
#include "engine/testing/SequenceRandomSource.h"

namespace qor::binding {
namespace {

// The page's helpers on virtual time, called the way the module calls them.
struct HelperBed {
    Json call(const std::string& name, const Json& arguments) {
        std::optional<std::string> text;
        runCall(helperCalls(), page, name, arguments, [&text](const std::string& answer) { text = answer; });
        // The callback writes into the local text by reference, so pending work has to run before
        // this method returns; a call that never answered throws below instead of parsing nothing.
        scheduler.runUntilIdle();
        if (!text) throw std::logic_error("no answer");
        return parseJson(*text);
    }

    // Stays the first member: logs, random, lock and page are initialised after it in declaration
    // order, and three of them take it as an argument.
    testing::FakeScheduler scheduler;
    testing::LoggerFactoryScope logs{scheduler};
    testing::SequenceRandomSource random{{1, 2, 3, 4, 5, 6, 7}};
    ResourceLock lock{scheduler};
    PageServices page{scheduler, random, lock};
};

TEST(HelperCallsImportTest, ALegacyDocumentBecomesOneFinishedTournamentTransaction) {
    HelperBed bed;
    const Json answer = bed.call("importLegacyDocument",
                                 Json::array({testing::legacyDocument(testing::kLegacySwissWithBracket)}));
    ASSERT_EQ(answer["ok"], true) << toJsonText(answer);
    const Json& value = answer["value"];
    EXPECT_EQ(value["name"], "Spring Cup");
    const Json& transaction = value["transaction"];
    EXPECT_EQ(transaction["tournamentId"], "doc1");
    EXPECT_EQ(transaction["number"], 0);
    EXPECT_EQ(transaction["name"], "IMPORT_TOURNAMENT");
    EXPECT_TRUE(transaction["basedOn"].is_null());
    ASSERT_TRUE(transaction["changes"].is_array());
    bool finished = false;
    for (const Json& change : transaction["changes"]) {
        // Searches the change's JSON text for the quoted word, so the test does not depend on
        // where in a change the state stands.
        if (toJsonText(change).find("\"finished\"") != std::string::npos) finished = true;
    }
    EXPECT_TRUE(finished) << "the tournament is stored as finished";
}

TEST(HelperCallsImportTest, ADocumentThatIsNoTournamentFailsWithItsReason) {
    HelperBed bed;
    const Json answer = bed.call("importLegacyDocument", Json::array({Json{{"qualifying", 3}}}));
    EXPECT_EQ(answer["ok"], false);
    EXPECT_TRUE(answer["error"].contains("message") || answer["error"].contains("key")) << toJsonText(answer);
}

}  // namespace
}  // namespace qor::binding
