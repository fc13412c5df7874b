/*
 * Checks how transactions in an older format are rewritten to the current one, and that a replay
 * uses the rewritten form. Older records name a single discipline or leave out stage ids;
 * migration turns the former into a list and looks the latter up in the store. The store therefore
 * has to hold the stages at the moment of migration. The order of members is compared too, since
 * it shows in the JSON text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/JsonText.h"
#include "engine/persistence/TransactionMigration.h"
#include "engine/persistence/TransactionReplay.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/LoggerFactoryScope.h"
#include "engine/testing/SequenceRandomSource.h"
#include "engine/testing/StoreExpectations.h"
#include "engine/tests/changes/ChangeTestRecords.h"

namespace qor {
namespace {

using Texts = std::vector<std::string>;

using testing::memberNames;

// A stored transaction as older versions wrote it: `format` absent or 1.
Transaction olderTransaction(std::vector<Json> changes, std::optional<int> format = std::nullopt) {
    Json json = {{"tournamentId", "t1"}, {"timestamp", 1600000000000}, {"changes", std::move(changes)}};
    // With no format given the member is left out altogether, not written as null, so both older
    // forms can be tested.
    if (format) json["format"] = *format;
    json["number"] = 0;
    json["basedOn"] = nullptr;
    json["name"] = "OLD";
    json["internalId"] = "old-0";
    return Transaction::fromJson(json);
}

// The sample tournament with a second stage in discipline d1.
class TransactionMigrationTest : public ::testing::Test {
protected:
    // With a second stage in d1 the lookup has to return a list of two, so a migration that stops
    // at the first stage fails.
    void SetUp() override { sample.apply(changes::addStage(testing::stageRecord("s3", "d1", 1))); }

    testing::FakeScheduler scheduler;
    testing::LoggerFactoryScope logs{scheduler};
    testing::SampleDatabase sample;
};

TEST_F(TransactionMigrationTest, AReplacedEntryLearnsTheDisciplinesStagesFromTheStore) {
    const Json replace = {
        {"disciplineId", "d1"}, {"oldEntryId", "a"}, {"newEntryId", "z"}, {"change", "REPLACE_ENTRY_IN_DISCIPLINE"}};
    const Transaction migrated = toCurrentFormat(olderTransaction({replace}), sample.database);
    const Json& change = migrated.changes.at(0);
    // The change itself names no stage. Both ids come from the store, s1 from the sample and s3
    // from the setup, and are placed right behind the discipline id.
    EXPECT_EQ(change.at("stageIds"), Json::array({"s1", "s3"}));
    EXPECT_EQ(memberNames(change), (Texts{"disciplineId", "stageIds", "oldEntryId", "newEntryId", "change"}));
    EXPECT_EQ(migrated.format, 2);
}

TEST_F(TransactionMigrationTest, AStageOrGroupWithOneDisciplineGetsAListOfIt) {
    const Json addGroup = {{"group", {{"_id", "g9"}, {"disciplineId", "d1"}, {"stageId", "s1"}, {"order", 3}}},
                           {"change", "ADD_GROUP"}};
    const Json updateStage = {{"stageId", "s1"}, {"stage", {{"disciplineId", "d2"}}}, {"change", "UPDATE_STAGE"}};
    // This update names no discipline at all, so it must come through unchanged and not gain an
    // empty list.
    const Json alreadyListed = {{"groupId", "g1"}, {"group", {{"name", "A"}}}, {"change", "UPDATE_GROUP"}};
    const Transaction migrated =
        toCurrentFormat(olderTransaction({addGroup, updateStage, alreadyListed}, 1), sample.database);

    // The single member is removed and the list is added at the end: d1 becomes a list holding d1,
    // and no trace of the old member stays.
    EXPECT_EQ(memberNames(migrated.changes[0].at("group")), (Texts{"_id", "stageId", "order", "disciplineIds"}));
    EXPECT_EQ(migrated.changes[0].at("group").at("disciplineIds"), Json::array({"d1"}));
    EXPECT_EQ(toJsonText(migrated.changes[1].at("stage")), R"({"disciplineIds":["d2"]})");
    EXPECT_EQ(migrated.changes[2], alreadyListed);
}

TEST_F(TransactionMigrationTest, ATransactionOfTheCurrentFormatIsLeftAsItIs) {
    // The change has the old shape but the transaction carries the current format. The format
    // number alone decides, so nothing is rewritten.
    Transaction current = olderTransaction(
        {{{"stageId", "s1"}, {"stage", {{"disciplineId", "d2"}}}, {"change", "UPDATE_STAGE"}}}, kTransactionFormat);
    const std::string text = toJsonText(current.toJson());
    EXPECT_EQ(toJsonText(toCurrentFormat(current, sample.database).toJson()), text);
}

TEST_F(TransactionMigrationTest, AnOlderStageUpdateIsReplayedAsAListOfDisciplines) {
    testing::SequenceRandomSource random({1, 2, 3});
    // The scheduler is passed twice, since it serves both as the timer and as the clock.
    ChangeHandler handler(sample.database, scheduler, scheduler, random);
    TransactionReplay replay(sample.database, handler);

    const Json updateStage = {{"stageId", "s1"}, {"stage", {{"disciplineId", "d"}}}, {"change", "UPDATE_STAGE"}};
    // The replay is given the old form and has to migrate it before applying it; otherwise the
    // update would put a single discipline id on the stage and leave its list as it was.
    ASSERT_TRUE(replay.replay(olderTransaction({updateStage})));

    const Stage stage = *sample.database.stages.findById(StageId("s1"));
    EXPECT_EQ(stage.disciplineIds, std::vector<DisciplineId>{DisciplineId("d")});
    EXPECT_FALSE(stage.toJson().contains("disciplineId"));
    // The log keeps the migrated transaction, not the one passed in, so whoever reads the log
    // later gets the current format.
    EXPECT_EQ(handler.getTransactionLog().at(0).format, 2);
}

}  // namespace
}  // namespace qor
