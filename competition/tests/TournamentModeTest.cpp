/*
 * Checks the behaviour modes share through TournamentMode: check-in limits, filtering of
 * standings, refusal of seeds and the answers of the base class. Most tests create modes by id
 * from the registry and compare them through small tables. The last one defines a mode that
 * overrides nothing, to see the base alone. Draws return promises, which the tests settle with a
 * fake scheduler.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "competition/modes/ModeRegistry.h"
#include "competition/poules/PouleCount.h"
#include "competition/tests/NumberedIds.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/SequenceRandomSource.h"

namespace qor {
namespace {

std::vector<EntryId> entryIds(std::size_t count) {
    return testing::numberedIds(count, "e");
}

// A discarded JSON value stands for "leave the field out", which frees null to be passed as a real
// value of `paused`.
StandingsRow row(const std::string& entryId, const Json& paused) {
    Json json{{"_id", "g1_" + entryId}, {"entryId", entryId}, {"groupId", "g1"}};
    if (!paused.is_discarded()) json["paused"] = paused;
    return StandingsRow::fromJson(json);
}

std::vector<std::string> entryIdsOf(const std::vector<StandingsRow>& rows) {
    std::vector<std::string> ids;
    for (const StandingsRow& each : rows) ids.push_back(each.entryId.str());
    return ids;
}

struct CheckInCase {
    const char* mode;
    EntryType entryType;
    std::size_t entries;
    bool valid;
};

TEST(TournamentMode, CheckInValidity) {
    // The limits sit on either side of a change: rounds need 3 entries and monster_dyp 4. For
    // last_one_standing the entry type decides, as 3 entries are too few with MonsterDyp but
    // enough with Dyp. Whist takes 8 and 9 but not 10 or 11, and poules refuse 5 between the valid
    // 3 and 6.
    const std::vector<CheckInCase> cases{
        {"rounds", EntryType::Single, 2, false},
        {"rounds", EntryType::Single, 3, true},
        {"swiss", EntryType::Byp, 3, true},
        {"monster_dyp", EntryType::MonsterDyp, 3, false},
        {"monster_dyp", EntryType::MonsterDyp, 4, true},
        {"last_one_standing", EntryType::MonsterDyp, 3, false},
        {"last_one_standing", EntryType::Dyp, 3, true},
        {"whist", EntryType::MonsterDyp, 8, true},
        {"whist", EntryType::MonsterDyp, 9, true},
        {"whist", EntryType::MonsterDyp, 10, false},
        {"whist", EntryType::MonsterDyp, 11, false},
        {"poules", EntryType::Single, 2, false},
        {"poules", EntryType::Single, 3, true},
        {"poules", EntryType::Single, 5, false},
        {"poules", EntryType::Single, 6, true},
    };
    for (const CheckInCase& each : cases) {
        EXPECT_EQ(createMode(each.mode)->isCheckInValid(each.entryType, entryIds(each.entries)), each.valid)
            << each.mode << " with " << each.entries << " entries";
    }
}

TEST(TournamentMode, PouleCountsFillPoulesOfThreeOrFour) {
    // Starts below zero to show that negative counts and zero are answered with false.
    for (std::int64_t n = -1; n <= 13; ++n) {
        // From 3 upwards only 5 cannot be made of threes and fours: 6 is 3+3, 7 is 3+4, 8 is 4+4,
        // and adding further threes reaches all higher numbers.
        const bool expected = n >= 3 && n != 5;
        EXPECT_EQ(isValidPouleCount(n), expected) << n;
    }
}

TEST(TournamentMode, FilterStandingsLeavesOutPausedRowsOnlyWithADynamicEntryCount) {
    // The four rows have `paused` missing, true, false and null, and only true counts as paused.
    const std::vector<StandingsRow> rows{row("a", Json(Json::value_t::discarded)), row("b", true), row("c", false),
                                         row("d", nullptr)};
    EXPECT_EQ(entryIdsOf(createMode("monster_dyp")->filterStandings(rows)), (std::vector<std::string>{"a", "c", "d"}));
    // Swiss has no dynamic entry count, so even the paused row "b" stays.
    EXPECT_EQ(entryIdsOf(createMode("swiss")->filterStandings(rows)), (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST(TournamentMode, ModesWithoutSeedNameThemselvesWhenSeeded) {
    // The second text is the mode's wording in the error, not its id; rounds and round_robin share
    // one.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"swiss", "swiss system"},
        {"rounds", "round robin"},
        {"round_robin", "round robin"},
        {"monster_dyp", "monster dyp"},
        {"last_one_standing", "last one standing"},
        {"snake_draw", "snake draw"},
        {"whist", "whist"},
    };
    const Seed seed{{EntryId("a"), EntryId("b")}};
    for (const auto& [mode, words] : cases) {
        try {
            (void)createMode(mode)->initializeFromSeed(seed, StageOptions::defaults());
            ADD_FAILURE() << mode << " accepted a seed";
        } catch (const std::logic_error& error) {
            // Several standard exceptions derive from logic_error, so the text is compared to be
            // sure that it is this refusal.
            EXPECT_EQ(std::string(error.what()), std::string("Initialize from seed not supported for ") + words);
        }
    }
}

TEST(TournamentMode, BaseAnswersForModesThatDoNotOverride) {
    testing::FakeScheduler scheduler;
    testing::SequenceRandomSource random({1, 2, 3});
    const DrawContext context{scheduler, random};
    const auto mode = createMode("round_robin");
    const std::vector<EntryId> ids = entryIds(4);
    const Schedule rounds{{{EntryId("e1"), EntryId("e2")}, {EntryId("e3"), EntryId("e4")}}};
    // The shape follows the schedule: one round of two matches, the first won by side 0 and the
    // second without a winner.
    const Winners winners{{0, std::nullopt}};
    const StageOptions options = StageOptions::defaults();

    EXPECT_FALSE(mode->generateRoundName(0, 3).has_value());
    EXPECT_FALSE(mode->lateCheckInEnabled(ids, rounds, options));
    EXPECT_EQ(mode->createLateCheckInMeta({}, options), Json::object());
    // An entry is offered for late check-in and the result is still empty, so the base ignores it
    // and does not fail.
    EXPECT_TRUE(mode->lateCheckIn(context, ids, rounds, {EntryId("e5")}, options, winners).empty());
    EXPECT_FALSE(mode->partialRoundIndex(ids, rounds).has_value());
    EXPECT_FALSE(
        testing::await(scheduler, mode->preDrawMatches(context, ids, rounds, winners, EntryType::Single, options))
            .has_value());
    // None of the calls above may draw a random byte, or later draws from the same source would
    // shift.
    EXPECT_EQ(random.consumed(), 0u);
}

// A mode that overrides nothing: what the base answers on its own.
class ModeWithoutDraw final : public TournamentMode {
public:
    // config() is static, so it can be called before the base is constructed, and its local object
    // lives until the program ends, longer than the modes that use it.
    ModeWithoutDraw() : TournamentMode("without_draw", "a mode without draw", config()) {}

private:
    static const ModeConfig& config() {
        static const ModeConfig kConfig{};
        return kConfig;
    }
};

TEST(TournamentMode, AModeWithoutItsOwnDrawRejectsNewRoundsByName) {
    testing::FakeScheduler scheduler;
    testing::SequenceRandomSource random({});
    const DrawContext context{scheduler, random};
    const ModeWithoutDraw mode;
    // Called outside the try block on purpose of the check: the failure has to arrive through the
    // promise, since an exception thrown directly by newRound would escape the catch below and
    // fail the test.
    const auto promise = mode.newRound(context, entryIds(4), {}, {}, StageOptions::defaults(), EntryType::Single, {});
    try {
        (void)testing::await(scheduler, promise);
        ADD_FAILURE() << "newRound resolved";
    } catch (const std::logic_error& error) {
        // The message ends with the second constructor argument, the mode's wording, and not with
        // its id "without_draw".
        EXPECT_EQ(std::string(error.what()), "Drawing rounds is not available for a mode without draw");
    }
}

}  // namespace
}  // namespace qor
