/*
 * Runs the stage queries and writes against four stages that the fixture stores anew for each
 * test. One stage belongs to two disciplines and one is cancelled, so the expected id lists show
 * sorting, sharing and filtering together. A failed update is compared by the text of its error.
 */
#include <gtest/gtest.h>

#include "engine/store/DocumentStore.h"
#include "engine/store/repositories/StageRepository.h"
#include "engine/testing/StoreExpectations.h"

namespace qor {
namespace {

using testing::notFoundText;
using testing::recordIdTexts;
using Texts = std::vector<std::string>;

Stage stage(const std::string& id, std::vector<std::string> disciplineIds, int order,
            StageState state = StageState::Planned) {
    Stage stage;
    stage.id = StageId(id);
    stage.tournamentId = TournamentId("t1");
    for (const auto& disciplineId : disciplineIds) stage.disciplineIds.emplace_back(disciplineId);
    stage.order = order;
    stage.name = "Stage " + id;
    stage.state = state;
    stage.tournamentMode = "swiss";
    return stage;
}

// d1 plays s1, then s2 together with d2, then s3 (cancelled); d2 also plays s4.
class StageRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Added as s3, s2, s1, s4, so the sorted list of d1 cannot come from the order of adding.
        stages.addAll({stage("s3", {"d1"}, 2, StageState::Cancelled), stage("s2", {"d1", "d2"}, 1, StageState::Ready),
                       stage("s1", {"d1"}, 0, StageState::Finished), stage("s4", {"d2"}, 1, StageState::Ready)});
    }

    store::DocumentStore store{"t1.db"};
    StageRepository stages{store, true};
};

TEST_F(StageRepositoryTest, ListsByDisciplineInOrderIncludingSharedStages) {
    EXPECT_EQ(recordIdTexts(stages.findByDiscipline(DisciplineId("d1"))), (Texts{"s1", "s2", "s3"}));
    EXPECT_EQ(recordIdTexts(stages.findByDiscipline(DisciplineId("d2"))), (Texts{"s2", "s4"}));
    // s2 belongs to both disciplines but appears once, and the result is sorted over both: orders
    // 0, 1, 1, 2.
    EXPECT_EQ(recordIdTexts(stages.findByDisciplines({DisciplineId("d2"), DisciplineId("d1")})),
              (Texts{"s1", "s2", "s4", "s3"}));
    // d1 has orders 0 to 2, with cancelled s3 counted, which gives 3; the highest order in d2 is
    // 1, which gives 2.
    EXPECT_EQ(stages.getCurrentOrder(DisciplineId("d1")), 3);
    EXPECT_EQ(stages.getCurrentOrder(DisciplineId("d2")), 2);
    EXPECT_EQ(recordIdTexts(stages.findByTournament(TournamentId("t1"))), (Texts{"s1", "s2", "s4", "s3"}));
}

TEST_F(StageRepositoryTest, FindsTheLatestStageOfADiscipline) {
    EXPECT_EQ(stages.findLatestByDiscipline(DisciplineId("d1"))->id.str(), "s3");
    // False leaves out cancelled stages: s3 has order 2 but is skipped, so s2 with order 1 is the
    // latest.
    EXPECT_EQ(stages.findLatestByDiscipline(DisciplineId("d1"), false)->id.str(), "s2");
    EXPECT_FALSE(stages.findLatestByDiscipline(DisciplineId("d9")));
}

TEST_F(StageRepositoryTest, FindsTheStageBeforeAnOrder) {
    struct Case {
        std::vector<DisciplineId> disciplineIds;
        int order;
        std::optional<std::string> expected;
    };
    // The stage found has the highest order below the given one. Order 2 in d2 finds s2, which
    // shares order 1 with s4; order 0 has nothing before it; order 9 reaches down to s3 although
    // d9 has no stages.
    const std::vector<Case> cases{
        {{DisciplineId("d1")}, 2, "s2"},
        {{DisciplineId("d1")}, 1, "s1"},
        {{DisciplineId("d1")}, 0, std::nullopt},
        {{DisciplineId("d2")}, 2, "s2"},
        {{DisciplineId("d9"), DisciplineId("d1")}, 9, "s3"},
    };
    for (const auto& each : cases) {
        const auto found = stages.findOneBeforeThisOrder(each.disciplineIds, each.order);
        EXPECT_EQ(found ? std::optional<std::string>(found->id.str()) : std::nullopt, each.expected)
            << "order " << each.order;
    }
}

TEST_F(StageRepositoryTest, FindsReadyStagesAndUpdatesOrFails) {
    EXPECT_EQ(recordIdTexts(stages.findReadyByTournament(TournamentId("t1"))), (Texts{"s2", "s4"}));
    stages.update(StageId("s4"), {{"state", "running"}});
    EXPECT_EQ(recordIdTexts(stages.findReadyByTournament(TournamentId("t1"))), (Texts{"s2"}));
    EXPECT_EQ(notFoundText([&] { stages.update(StageId("s9"), {{"state", "running"}}); }), "Stage not found");
    // s2 is shared, so removing it takes it out of the list of d2 as well.
    stages.removeById(StageId("s2"));
    EXPECT_EQ(recordIdTexts(stages.findByDiscipline(DisciplineId("d2"))), (Texts{"s4"}));
}

}  // namespace
}  // namespace qor
