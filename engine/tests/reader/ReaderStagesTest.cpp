/*
 * Tests which stages, disciplines and groups TournamentReader picks from the state of a
 * discipline's stages and its finished flag. The fixture stores nine disciplines whose stages
 * cover the cases: finished, running, planned, cancelled, shared and none. The tests query this
 * one data set and mostly compare ids in exact order, so a change to a stage in SetUp can alter
 * the expected results of several tests.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/reader/TournamentReader.h"
#include "engine/testing/StoreExpectations.h"
#include "engine/testing/TournamentBuilder.h"

namespace qor {
namespace {

using testing::recordIdTexts;
using Texts = std::vector<std::string>;

// The flag is independent of the stages: d2 and d4 carry it while b1 and e1 still run.
void markFinished(Discipline& discipline) {
    discipline.finished = true;
}

// d1: a1 finished, a2 running, a3 planned. d2 (finished): b1 running.
// d3: c1 cancelled, c2 planned. d4 (finished): e1 running.
// d5 (finished) and d6 share x1 (running); d6 goes on to x2 (running).
// d7: h1 planned, h2 cancelled. d8: no stage. d9: i1 running, i2 cancelled.
class ReaderStagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        build.tournament()
            .discipline("d1")
            .discipline("d2", EntryType::Single, markFinished)
            .discipline("d3")
            .discipline("d4", EntryType::Single, markFinished)
            .discipline("d5", EntryType::Single, markFinished)
            .discipline("d6")
            .discipline("d7")
            .discipline("d8")
            .discipline("d9");
        // b1 is stored between a1 and a2, so results in discipline order, such as a2 before b1,
        // can be told from results in storage order.
        build.stage("a1", {"d1"}, StageState::Finished)
            .stage("b1", {"d2"}, StageState::Running)
            .stage("a2", {"d1"}, StageState::Running)
            .stage("c1", {"d3"}, StageState::Cancelled)
            .stage("c2", {"d3"}, StageState::Planned)
            .stage("a3", {"d1"}, StageState::Planned)
            .stage("e1", {"d4"}, StageState::Running)
            .stage("x1", {"d5", "d6"}, StageState::Running)
            .stage("x2", {"d6"}, StageState::Running)
            .stage("h1", {"d7"}, StageState::Planned)
            .stage("h2", {"d7"}, StageState::Cancelled)
            .stage("i1", {"d9"}, StageState::Running)
            .stage("i2", {"d9"}, StageState::Cancelled);
    }

    const TournamentId t1{"t1"};
    TournamentDatabase db{t1, true};
    testing::TournamentBuilder build{db};
    TournamentReader reader{db};
};

TEST_F(ReaderStagesTest, RunningStagesPerDisciplineWithEachOption) {
    struct Case {
        std::string what;
        RunningStagesOptions options;
        Texts expected;
    };
    // A discipline gives its latest fitting stage: a2 for d1, or a3 once planned stages count. A
    // cancelled stage is passed over, so d9 still gives i1. x1 and x2 both appear, as the latest
    // of d5 and of d6. x1 also keeps its place when finished disciplines are left out or moved
    // last, because d6 is not finished.
    const std::vector<Case> cases{
        {"defaults", {}, {"a2", "b1", "e1", "x1", "x2", "i1"}},
        {"planned included", {.includePlanned = true}, {"a3", "b1", "e1", "x1", "x2", "h1", "i1", "c2"}},
        {"finished disciplines left out", {.excludeFinishedDisciplines = true}, {"a2", "x1", "x2", "i1"}},
        {"finished disciplines last",
         {.includePlanned = true, .finishedDisciplinesLast = true},
         {"a3", "x1", "x2", "h1", "i1", "c2", "b1", "e1"}},
        {"left out wins over last",
         {.excludeFinishedDisciplines = true, .finishedDisciplinesLast = true},
         {"a2", "x1", "x2", "i1"}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(recordIdTexts(reader.runningStagesByTournament(t1, each.options)), each.expected) << each.what;
    }
}

TEST_F(ReaderStagesTest, AStageIsOfFinishedDisciplinesOnlyWhenAllAreFinished) {
    EXPECT_TRUE(reader.isStageOfFinishedDisciplines(reader.stageById(StageId("b1"))));
    EXPECT_FALSE(reader.isStageOfFinishedDisciplines(reader.stageById(StageId("x1"))));
    EXPECT_FALSE(reader.isStageOfFinishedDisciplines(reader.stageById(StageId("a2"))));
}

TEST_F(ReaderStagesTest, PlannedStagesAreTheLatestPlannedOnePerDiscipline) {
    // h1 counts although the cancelled h2 follows it. The order runs from the last discipline to
    // the first: d7, d3, d1.
    EXPECT_EQ(recordIdTexts(reader.plannedStagesByTournament(t1)), (Texts{"h1", "c2", "a3"}));
}

TEST_F(ReaderStagesTest, PlannedDisciplinesCountCancelledStagesAsLatest) {
    // d7 is missing because its latest stage is the cancelled h2, though h1 is planned; d8 has no
    // stage at all.
    EXPECT_EQ(recordIdTexts(reader.plannedDisciplinesByTournament(t1)), (Texts{"d1", "d3"}));
}

TEST_F(ReaderStagesTest, RunningDisciplinesLookPastCancelledStages) {
    // d1 is missing although a2 runs, since the planned a3 is its latest stage. d9 counts because
    // the cancelled i2 is passed over.
    EXPECT_EQ(recordIdTexts(reader.runningDisciplinesByTournament(t1)), (Texts{"d2", "d4", "d5", "d6", "d9"}));
    EXPECT_EQ(recordIdTexts(reader.runningDisciplinesByTournament(t1, {.excludeFinished = true})), (Texts{"d6", "d9"}));
}

TEST_F(ReaderStagesTest, LatestStageWithAndWithoutCancelledOnes) {
    EXPECT_EQ(reader.latestStageByDiscipline(DisciplineId("d7")).id.str(), "h2");
    EXPECT_EQ(reader.latestStageByDiscipline(DisciplineId("d7"), false).id.str(), "h1");
    EXPECT_FALSE(reader.latestStageOrNullByDiscipline(DisciplineId("d8")));
}

TEST_F(ReaderStagesTest, PreviousStageSharesADisciplineAndComesBefore) {
    struct Case {
        std::string stageId;
        std::optional<std::string> expected;
    };
    // A cancelled stage still counts as the previous one, as c1 does for c2. a2 gives a1, not b1,
    // which was stored in between but shares no discipline. An unknown stage gives no result.
    const std::vector<Case> cases{
        {"a1", std::nullopt}, {"a2", "a1"}, {"a3", "a2"},         {"c2", "c1"},
        {"x1", std::nullopt}, {"x2", "x1"}, {"s9", std::nullopt},
    };
    for (const auto& each : cases) {
        const std::optional<Stage> previous = reader.previousStageOrNull(StageId(each.stageId));
        EXPECT_EQ(previous ? std::optional<std::string>(previous->id.str()) : std::nullopt, each.expected)
            << each.stageId;
    }
}

TEST_F(ReaderStagesTest, GroupsByDisciplinesGoFromTheLatestStageDown) {
    // Groups are stored out of stage order. The result goes by stage first and keeps the storage
    // order inside a stage, so a1-g0 and a1-g1 both follow a2-g0.
    build.group("a1-g0", "a1").group("a2-g0", "a2").group("a1-g1", "a1").group("x1-g0", "x1").group("x2-g0", "x2");
    EXPECT_EQ(recordIdTexts(reader.groupsByDisciplines({DisciplineId("d1")})), (Texts{"a2-g0", "a1-g0", "a1-g1"}));
    // x1 belongs to both disciplines asked for, but its group is listed once.
    EXPECT_EQ(recordIdTexts(reader.groupsByDisciplines({DisciplineId("d5"), DisciplineId("d6")})),
              (Texts{"x2-g0", "x1-g0"}));
    EXPECT_TRUE(reader.groupsByDisciplines({DisciplineId("d8")}).empty());
}

TEST_F(ReaderStagesTest, StageNamesComeFromItsDisciplines) {
    const DisciplineNames shared = reader.disciplineNameByStage(StageId("x1"));
    // The short names of a shared stage are joined, while a full name is given only for the stage
    // with a single discipline.
    EXPECT_EQ(shared.shortName, "d5, d6");
    EXPECT_EQ(shared.name, "");
    const DisciplineNames single = reader.disciplineNameByStage(StageId("a1"));
    EXPECT_EQ(single.shortName, "d1");
    EXPECT_EQ(single.name, "Discipline d1");
    EXPECT_EQ(testing::idTexts(reader.disciplineIdsByStage(StageId("x1"))), (Texts{"d5", "d6"}));
}

}  // namespace
}  // namespace qor
