/*
 * Checks what the core error kinds carry: a fixed key as their message and a JSON object of
 * details. One table runs through the kinds by way of their base class, and the other tests cover
 * catching, translating and the plain base error. The text form is the key followed by the details
 * in brackets, so the order of the details matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/errors/CoreErrors.h"
#include "engine/json/JsonText.h"

namespace qor {
namespace {

TEST(CoreError, KindsCarryTheirKeyAndDetailsInOrder) {
    // Holding the errors by base pointer means that everything checked goes through the CoreError
    // interface.
    struct Case {
        std::shared_ptr<CoreError> error;
        std::string_view key;
        std::string text;
    };
    const std::vector<Case> cases = {
        {std::make_shared<InvalidTournamentStateError>("RUNNING"), "QOR_CORE-ERROR-INVALID_TOURNAMENT_STATE",
         R"(QOR_CORE-ERROR-INVALID_TOURNAMENT_STATE ({"state":"RUNNING"}))"},
        {std::make_shared<LateCheckInNotPossibleError>(), "QOR_CORE-ERROR-LATE_CHECK_IN_NOT_POSSIBLE",
         R"(QOR_CORE-ERROR-LATE_CHECK_IN_NOT_POSSIBLE ({"message":"Check-in is not possible anymore"}))"},
        {std::make_shared<NotEnoughEntriesError>("Open Doubles", "OD"), "QOR_CORE-ERROR-NOT_ENOUGH_ENTRIES",
         R"(QOR_CORE-ERROR-NOT_ENOUGH_ENTRIES ({"disciplineName":"Open Doubles","disciplineShortName":"OD"}))"},
        {std::make_shared<NoNewRoundPossibleError>(), "QOR_CORE-ERROR-NO_NEW_ROUND_POSSIBLE",
         "QOR_CORE-ERROR-NO_NEW_ROUND_POSSIBLE ({})"},
        {std::make_shared<InvalidPouleSizeError>("B", 2), "QOR_CORE-ERROR-INVALID_POULE_SIZE",
         R"(QOR_CORE-ERROR-INVALID_POULE_SIZE ({"pouleName":"B","count":2}))"},
        {std::make_shared<InvalidPoulesEntryCountError>(5), "QOR_CORE-ERROR-INVALID_POULES_ENTRY_COUNT",
         R"(QOR_CORE-ERROR-INVALID_POULES_ENTRY_COUNT ({"count":5}))"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.error->message(), c.key);
        EXPECT_EQ(std::string(c.error->what()), c.key);
        // This holds for kinds without details too: NoNewRoundPossibleError has an empty object
        // and not null, hence the ({}) in its text.
        EXPECT_TRUE(c.error->details().is_object());
        EXPECT_EQ(c.error->toString(), c.text);
    }
}

TEST(CoreError, CaughtAsCoreErrorAndComparedWithTheKindsKey) {
    try {
        throw NotEnoughEntriesError("Singles", "S");
    } catch (const std::runtime_error& plain) {
        const auto* core = dynamic_cast<const CoreError*>(&plain);
        ASSERT_NE(core, nullptr);
        EXPECT_EQ(core->message(), NotEnoughEntriesError::kKey);
        EXPECT_NE(core->message(), NoNewRoundPossibleError::kKey);
    }
}

TEST(CoreError, TranslatedMessageHandsKeyAndDetailsToTheTranslator) {
    const InvalidPouleSizeError error("A", 1);
    // The translator gets the details as Json, so a count reaches it as the number 1 and not as
    // text.
    const auto translated = error.translatedMessage([](const std::string& key, const Json& params) {
        return key + "|" + params.at("pouleName").get<std::string>() + "|" + toJsonText(params.at("count"));
    });
    EXPECT_EQ(translated, "QOR_CORE-ERROR-INVALID_POULE_SIZE|A|1");
}

TEST(CoreError, PlainCoreErrorDefaultsToEmptyDetails) {
    const CoreError error("QOR_CORE-ERROR-SOMETHING");
    EXPECT_EQ(error.details(), Json::object());
    EXPECT_EQ(error.toString(), "QOR_CORE-ERROR-SOMETHING ({})");
}

}  // namespace
}  // namespace qor
