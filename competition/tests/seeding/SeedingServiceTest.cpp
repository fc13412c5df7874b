/*
 * Checks how the standings of a finished source stage become brackets, poules and teams. The
 * fixtures play groups into the store, recalculate() computes the standings from those matches,
 * and the seeding service then reads them for each request. The first fixture leaves recalculate()
 * to the tests, so that one of them can deactivate an entry beforehand, while the team fixture
 * runs it during set-up. Results are compared as text, where a lone name is a bye, together with
 * the new entries and the entries left out.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "competition/seeding/SeedingErrors.h"
#include "competition/tests/seeding/SeedingStore.h"
#include "engine/errors/CoreErrors.h"
#include "engine/records/UnreachableCaseError.h"

namespace qor {
namespace {

// Groups A (a1 ... a4, won by one goal) and B (b1 ... b4, won by three) of a
// rounds stage. Across the groups the table is b1, a1, b2, a2, a3, b3, a4, b4.
class SeedingServiceTest : public ::testing::Test, protected testing::SeedingStore {
protected:
    // Entries of equal rank have the same number of wins, so the goal difference alone orders them
    // across the groups. The margins set it: a1 ends at +3 and b1 at +9, while a3 with one win and
    // two losses ends at -1 and b3 at -3. Changing a margin changes the expected cross-group
    // table.
    void SetUp() override {
        sourceStage("rounds");
        rankedGroup("A", {"a1", "a2", "a3", "a4"}, 1);
        rankedGroup("B", {"b1", "b2", "b3", "b4"}, 3);
    }

    // Both bounds count from 1 and are inclusive. Tests that need an open end set a single field
    // on a plain request instead.
    SeedRequest placeRange(EntrySeedingMode mode, int fromPlace, int toPlace) {
        SeedRequest ranged = request(mode);
        ranged.fromPlace = fromPlace;
        ranged.toPlace = toPlace;
        return ranged;
    }
};

TEST_F(SeedingServiceTest, EachEntrySeedingModePlacesTheRankedGroups) {
    recalculate();
    struct Case {
        SeedRequest request;
        std::string seed;
    };
    // Normal and DirectPlayoffs interleave the groups rank by rank and pair neighbours: a1, b1,
    // a2, b2 gives a1-b1, a2-b2. Elimination within one group pairs 1 with 4 and 3 with 2.
    // CrossGroupElimination does the same over the merged table of eight: 1-8 is b1-b4, 5-4 is
    // a3-a2, 3-6 is b2-b3 and 7-2 is a4-a1. Elimination over both groups pairs across them
    // instead.
    const std::vector<Case> cases{
        {request(EntrySeedingMode::Normal), "a1-b1, a2-b2, a3-b3, a4-b4"},
        {request(EntrySeedingMode::Normal, "A"), "a1-a2, a3-a4"},
        {request(EntrySeedingMode::CrossGroupElimination), "b1-b4, a3-a2, b2-b3, a4-a1"},
        {request(EntrySeedingMode::Elimination, "A"), "a1-a4, a3-a2"},
        {request(EntrySeedingMode::Elimination), "a1-b4, a3-b2, a2-b3, a4-b1"},
        {request(EntrySeedingMode::DirectPlayoffs, "B"), "b1-b2, b3-b4"},
        {request(EntrySeedingMode::DirectPlayoffs), "a1-b1, a2-b2, a3-b3, a4-b4"},
    };
    for (const Case& each : cases) {
        const SeedResult result = seed(each.request);
        EXPECT_EQ(testing::seedText(result.seed), each.seed) << toString(each.request.entrySeedingMode);
        EXPECT_TRUE(result.newEntries.empty());
        EXPECT_TRUE(result.leftOut.empty());
    }
}

TEST_F(SeedingServiceTest, GroupSeparationKeepsEntriesOfOneGroupApart) {
    recalculate();
    const Seed separated = seed(request(EntrySeedingMode::Elimination)).seed;
    ASSERT_EQ(separated.size(), 4u);
    for (const ModeMatch& match : separated) {
        ASSERT_EQ(match.size(), 2u);
        EXPECT_NE(std::get<EntryId>(match[0]).str()[0], std::get<EntryId>(match[1]).str()[0])
            << testing::seedText(separated);
    }
    // The group winners in opposite halves.
    const auto half = [&separated](const std::string& id) {
        // True means the first half of the bracket. With four matches the limit is index 2, so a1
        // in match 0 gives true and b1 in match 3 gives false, and the two can meet only in the
        // final.
        for (std::size_t match = 0; match < separated.size(); ++match) {
            for (const MatchSide& side : separated[match]) {
                if (std::get<EntryId>(side).str() == id) return match < separated.size() / 2;
            }
        }
        return false;
    };
    EXPECT_NE(half("a1"), half("b1"));
}

TEST_F(SeedingServiceTest, PlaceRangesCountRankByRankAcrossTheGroups) {
    recalculate();
    // The first two rows of the table are b1 and a1. The range picks the entries, but Normal still
    // lists them in group order, hence a1-b1.
    EXPECT_EQ(testing::seedText(seed(placeRange(EntrySeedingMode::Normal, 1, 2)).seed), "a1-b1");
    EXPECT_EQ(testing::seedText(seed(placeRange(EntrySeedingMode::Normal, 1, 4)).seed), "a1-b1, a2-b2");
    // Places 3 and 4 of the table are the two second places, not the third and fourth places of each group.
    EXPECT_EQ(testing::seedText(seed(placeRange(EntrySeedingMode::Normal, 3, 4)).seed), "a2-b2");
    // Rows 3 to 6 are b2, a2, a3, b3. They are seeded afresh as 1 to 4, so 1-4 is b2-b3 and 3-2 is
    // a3-a2.
    EXPECT_EQ(testing::seedText(seed(placeRange(EntrySeedingMode::CrossGroupElimination, 3, 6)).seed), "b2-b3, a3-a2");
    // Only a lower bound: everything from place 7 on; only an upper bound: everything up to it.
    SeedRequest from = request(EntrySeedingMode::Normal);
    from.fromPlace = 7;
    EXPECT_EQ(testing::seedText(seed(from).seed), "a4-b4");
    // A single entry is selected here, which direct playoffs seed as a bye; normal pairing would
    // leave it out.
    SeedRequest upTo = request(EntrySeedingMode::DirectPlayoffs);
    upTo.toPlace = 1;
    EXPECT_EQ(testing::seedText(seed(upTo).seed), "b1");
}

TEST_F(SeedingServiceTest, ALoneLastEntryOfNormalPairingIsReportedAsLeftOut) {
    recalculate();
    // b1, a1, b2 come back as A: a1 and B: b1, b2; interleaved a1, b1, b2.
    const SeedResult result = seed(placeRange(EntrySeedingMode::Normal, 1, 3));
    EXPECT_EQ(testing::seedText(result.seed), "a1-b1");
    EXPECT_EQ(testing::idTexts(result.leftOut), (std::vector<std::string>{"b2"}));
    // Direct playoffs give the lone entry a bye instead.
    const SeedResult playoffs = seed(placeRange(EntrySeedingMode::DirectPlayoffs, 1, 3));
    EXPECT_EQ(testing::seedText(playoffs.seed), "a1-b1, b2");
    EXPECT_TRUE(playoffs.leftOut.empty());
}

TEST_F(SeedingServiceTest, DeactivatedEntriesAreNotSeeded) {
    // The other three move up a rank: b2 becomes first seed and gets the bye, and b4 as third
    // meets b3 as second.
    build.deactivate("b1", "d1");
    recalculate();
    EXPECT_EQ(testing::seedText(seed(request(EntrySeedingMode::Elimination, "B")).seed), "b2, b4-b3");
}

TEST_F(SeedingServiceTest, UnknownEntrySeedingModesAreUnreachableCases) {
    recalculate();
    EXPECT_EQ(testing::failureOf<UnreachableCaseError>([] { parseEntrySeedingMode("sideways"); }),
              "Unreachable case: \"sideways\"");
    EXPECT_EQ(parseEntrySeedingMode("poules-complementaire"), EntrySeedingMode::PoulesComplementaire);
    EXPECT_EQ(parseEntrySeedingMode("crossGroupElimination"), EntrySeedingMode::CrossGroupElimination);
    // The cast builds a value outside the enumerators, which parsing a name cannot produce. The
    // message shows it as a bare number, while the unknown name above appears in quotes.
    EXPECT_EQ(testing::failureOf<UnreachableCaseError>([this] { seed(request(static_cast<EntrySeedingMode>(42))); }),
              "Unreachable case: 42");
}

TEST_F(SeedingServiceTest, PouleSeedsDealTheSelectedRowsBySnake) {
    recalculate();
    SeedRequest poules = request(EntrySeedingMode::Normal);
    // A value set on the request, to show below that its options reach the dealt poules.
    poules.options.pointsForWin = 3;
    // The groups one after the other: a1 ... a4, b1 ... b4.
    const std::vector<GroupSeed> dealt = service.getPouleSeeds(poules);
    ASSERT_EQ(dealt.size(), 2u);
    // These names belong to the new poules, not to the source groups; each new poule mixes entries
    // of both sources.
    EXPECT_EQ(dealt[0].name, "A");
    EXPECT_EQ(dealt[1].name, "B");
    // The request itself carries the mode "elimination"; the dealt groups get the poules mode
    // regardless.
    EXPECT_EQ(dealt[0].tournamentMode, "poules");
    EXPECT_EQ(dealt[1].options.pointsForWin, 3);
    // The snake runs A, B, B, A, A, B, B, A over the rows, so poule A receives a1, a4, b1, b4 and
    // poule B receives a2, a3, b2, b3. Within a poule 1 meets 4 and 3 meets 2.
    EXPECT_EQ(testing::seedText(dealt[0].seed), "a1-b4, b1-a4");
    EXPECT_EQ(testing::seedText(dealt[1].seed), "a2-b3, b2-a3");
    EXPECT_TRUE(dealt[0].newEntries.empty());

    // Seven places: b4 is left out, and poule A has three entries.
    poules.toPlace = 7;
    const std::vector<GroupSeed> ranged = service.getPouleSeeds(poules);
    ASSERT_EQ(ranged.size(), 2u);
    EXPECT_EQ(testing::seedText(ranged[0].seed), "a1, b1-a4");
    EXPECT_EQ(testing::seedText(ranged[1].seed), "a2-b3, b2-a3");

    poules.toPlace = 5;
    // Five entries cannot be split into poules of three or four.
    EXPECT_THROW(service.getPouleSeeds(poules), InvalidPoulesEntryCountError);
}

// Group C of seven entries ranked c1 ... c7, formed into teams of two.
class TeamSeedingTest : public ::testing::Test, protected testing::SeedingStore {
protected:
    void SetUp() override {
        sourceStage("rounds");
        rankedGroup("C", {"c1", "c2", "c3", "c4", "c5", "c6", "c7"}, 1);
        recalculate();
    }

    // Seven entries in teams of two make three teams and leave c7 over, so each seeding mode has
    // to deal with an odd number of teams.
    static SeedRequest teams(const std::string& mode, PairingStyle style, EntrySeedingMode seeding) {
        SeedRequest teamed = request(seeding, "C");
        teamed.mode = mode;
        teamed.createTeams = true;
        teamed.teamSeedingMode = style;
        teamed.options.numPlayersPerTeam = 2;
        return teamed;
    }

    static std::vector<std::string> teamTexts(const std::vector<Entry>& entries) {
        std::vector<std::string> texts;
        for (const Entry& entry : entries) {
            // The players are wrapped as a seed of one match with one side, so seedText prints
            // them as a drawn team, for example "team c1_c2 [c1+c2]". The entry must have players,
            // since they are dereferenced unchecked.
            texts.push_back(entry.toJson().at("type").get<std::string>() + " " + entry.id.str() + " " +
                            testing::seedText({{*entry.players}}));
        }
        return texts;
    }
};

TEST_F(TeamSeedingTest, FirstWithSecondMakesNewTeamEntries) {
    const SeedResult result = seed(teams("elimination", PairingStyle::FirstWithSecond, EntrySeedingMode::Elimination));
    // Of three teams the first gets the bye and the third meets the second.
    EXPECT_EQ(testing::seedText(result.seed), "c1_c2, c5_c6-c3_c4");
    EXPECT_EQ(teamTexts(result.newEntries),
              (std::vector<std::string>{"team c1_c2 [c1+c2]", "team c3_c4 [c3+c4]", "team c5_c6 [c5+c6]"}));
    EXPECT_EQ(testing::idTexts(result.leftOut), (std::vector<std::string>{"c7"}));
}

TEST_F(TeamSeedingTest, ATeamLeftOverByNormalPairingIsNotCreated) {
    const SeedResult result = seed(teams("elimination", PairingStyle::FirstWithSecond, EntrySeedingMode::Normal));
    // The third team finds no opponent, so it is dropped from the new entries and its players join
    // the left-out list after c7, which was left over earlier when the teams were formed.
    EXPECT_EQ(testing::seedText(result.seed), "c1_c2-c3_c4");
    EXPECT_EQ(teamTexts(result.newEntries), (std::vector<std::string>{"team c1_c2 [c1+c2]", "team c3_c4 [c3+c4]"}));
    EXPECT_EQ(testing::idTexts(result.leftOut), (std::vector<std::string>{"c7", "c5", "c6"}));
}

TEST_F(TeamSeedingTest, LhmDrawsPartnersForTheBestAndKeepsTransientTeamsAsPlayerLists) {
    // The random source always picks the first candidate: partners c6, c5, c4 shuffled to c5, c6, c4.
    const SeedResult result = seed(teams("lord_have_mercy", PairingStyle::Lhm, EntrySeedingMode::Elimination));
    // c1, c2 and c3 take the shuffled partners in order, giving c1+c5, c2+c6 and c3+c4. The
    // bracket then places them like other teams: a bye for the first, the third against the
    // second.
    EXPECT_EQ(testing::seedText(result.seed), "[c1+c5], [c3+c4]-[c2+c6]");
    // These teams live only in the seed as lists of players, so there are no team entries to
    // create.
    EXPECT_TRUE(result.newEntries.empty());
    EXPECT_EQ(testing::idTexts(result.leftOut), (std::vector<std::string>{"c7"}));
}

TEST_F(TeamSeedingTest, TeamsDoNotCombineWithCrossGroupOrPouleSeeding) {
    EXPECT_EQ(testing::failureOf<SeedingNotSupportedError>([this] {
                  seed(teams("elimination", PairingStyle::FirstWithSecond, EntrySeedingMode::CrossGroupElimination));
              }),
              "Cross group elimination not supported in combination with team seeding");
    EXPECT_EQ(testing::failureOf<SeedingNotSupportedError>([this] {
                  seed(teams("elimination", PairingStyle::FirstWithSecond, EntrySeedingMode::PoulesPrincipale));
              }),
              "Poules finals seeding not supported in combination with team seeding");
    // Normal seeding is accepted for teams by getSeed, so here it is the deal into poules that is
    // refused.
    EXPECT_EQ(testing::failureOf<SeedingNotSupportedError>([this] {
                  service.getPouleSeeds(teams("poules", PairingStyle::FirstWithSecond, EntrySeedingMode::Normal));
              }),
              "Poules seeding not supported in combination with team creation");
}

}  // namespace
}  // namespace qor
