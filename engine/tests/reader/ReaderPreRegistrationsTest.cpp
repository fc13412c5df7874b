/*
 * Checks how the reader counts and lists pre-registrations, and how it tells open ones from those
 * completed by a check-in. Counts are split by each discipline's limit into places and a waiting
 * list, then added up over the disciplines, once for players and once for teams. A second fixture
 * builds on the first and adds check-ins that match a pre-registration, miss it or have none. Its
 * tests then combine these with payments to find players who still owe something.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonText.h"
#include "engine/reader/TournamentReader.h"
#include "engine/testing/StoreExpectations.h"
#include "engine/testing/StoreFixtures.h"
#include "engine/testing/TournamentBuilder.h"

namespace qor {
namespace {

using testing::idTexts;
using Texts = std::vector<std::string>;

// Comparing the JSON text checks the places, the waiting list and the total at once, and a failure
// prints all three.
std::string countText(const PreRegistrationCount& count) {
    return toJsonText(count.toJson());
}

// An empty optional means that the discipline has no limit. The value is captured by copy because
// the function runs after this call has returned.
testing::TournamentBuilder::Change<Discipline> limitedTo(std::optional<int> limit) {
    return [limit](Discipline& discipline) { discipline.preRegistrationLimit = limit; };
}

class ReaderPreRegistrationsTest : public ::testing::Test {
protected:
    // Teams are entries of their own that refer to players by id. p6's partner is the placeholder,
    // so that team has a single real player.
    void SetUp() override {
        build.tournament().entry(testing::noPartnerEntry());
        for (const auto& id : {"p1", "p2", "p3", "p4", "p5", "p6", "p7"}) build.entry(testing::playerEntry(id));
        build.entry(testing::teamEntry("p1_p2", {EntryId("p1"), EntryId("p2")}))
            .entry(testing::teamEntry("p4_p5", {EntryId("p4"), EntryId("p5")}))
            .entry(testing::teamEntry("p6_nopartner", {EntryId("p6"), EntryId(NO_PARTNER_ID)}));
    }

    const TournamentId t1{"t1"};
    TournamentDatabase db{t1, true};
    testing::TournamentBuilder build{db};
    TournamentReader reader{db};
};

TEST_F(ReaderPreRegistrationsTest, OneDisciplineAgainstItsLimit) {
    struct Case {
        std::optional<int> limit;
        std::string expected;
    };
    // Three players against different limits. With a limit of 2, two have places and one waits; at
    // exactly 3 nobody waits. A limit of 0 gives the same result as no limit, not a waiting list
    // of three.
    const std::vector<Case> cases{
        {std::nullopt, R"({"num":3,"waitingList":0,"total":3})"},
        {4, R"({"num":3,"waitingList":0,"total":3})"},
        {3, R"({"num":3,"waitingList":0,"total":3})"},
        {2, R"({"num":2,"waitingList":1,"total":3})"},
        {1, R"({"num":1,"waitingList":2,"total":3})"},
        {0, R"({"num":3,"waitingList":0,"total":3})"},
    };
    for (const auto& each : cases) {
        // A fresh database for each row, so that the pre-registrations of earlier rows are not
        // counted again. The builder is temporary; what it wrote stays in the database.
        TournamentDatabase single{t1, false};
        testing::TournamentBuilder{single}
            .tournament()
            .entry(testing::playerEntry("p1"))
            .entry(testing::playerEntry("p2"))
            .entry(testing::playerEntry("p3"))
            .discipline("d1", EntryType::Single, limitedTo(each.limit))
            .preRegister("p1", "d1")
            .preRegister("p2", "d1")
            .preRegister("p3", "d1");
        // The label shows -1 for the row without a limit.
        EXPECT_EQ(countText(TournamentReader(single).numberOfPreRegisteredPlayers(t1)), each.expected)
            << "limit " << each.limit.value_or(-1);
    }
}

TEST_F(ReaderPreRegistrationsTest, PlayersAndTeamsSummedOverTheDisciplines) {
    build.discipline("d1", EntryType::Single, limitedTo(2))
        .preRegister("p1", "d1")
        .preRegister("p2", "d1")
        .preRegister("p3", "d1");
    // The limit counts teams, not players: p4_p5 takes the one place with two players, and
    // p6_nopartner waits with one.
    build.discipline("d2", EntryType::Byp, limitedTo(1)).preRegister("p4_p5", "d2").preRegister("p6_nopartner", "d2");
    build.discipline("d3").preRegister("p1", "d3").preRegister("p7", "d3");

    // d1: 2 + 1 players; d2: the placeholder is no player, 1 + 2; d3: 2 without a limit.
    EXPECT_EQ(countText(reader.numberOfPreRegisteredPlayers(t1)), R"({"num":5,"waitingList":3,"total":8})");
    // Only d2 has teams, one with a place and one waiting.
    EXPECT_EQ(countText(reader.numberOfPreRegisteredTeams(t1)), R"({"num":1,"waitingList":1,"total":2})");
    // Different people are counted here. p1 is pre-registered in both d1 and d3 but counts once,
    // so the result is 7 and not the total of 8 above.
    EXPECT_EQ(reader.simpleNumberOfPreRegisteredPlayers(t1), 7u);
    // Places of all disciplines by order, so the first places of each come first.
    EXPECT_EQ(idTexts(reader.preRegisteredPlayerIdsByTournament(t1)),
              (Texts{"p1", "p4", "p5", "p2", "p6", "p7", "p3"}));
    // The same order with teams left whole. The first places are p1, p4_p5 and p1 again, which is
    // dropped; then come p2, p6_nopartner and p7, and finally p3.
    EXPECT_EQ(testing::recordIdTexts(reader.preRegistrationEntriesByTournament(t1)),
              (Texts{"p1", "p4_p5", "p2", "p6_nopartner", "p7", "p3"}));
}

// d1 (byp): the team p1_p2 is pre-registered and checked in. p3 is pre-registered
// to d2 but checked in to d3 only. p4 is checked in to d2 without a pre-registration.
class CompletedPreRegistrationsTest : public ReaderPreRegistrationsTest {
protected:
    void SetUp() override {
        // The base fixture has to run first, as it stores the tournament and the entries that the
        // check-ins below refer to.
        ReaderPreRegistrationsTest::SetUp();
        build.discipline("d1", EntryType::Byp).stage("s1", {"d1"});
        build.discipline("d2").stage("s2", {"d2"});
        build.discipline("d3").stage("s3", {"d3"});
        build.preRegister("p1_p2", "d1").checkIn("p1_p2", "d1", "s1");
        build.preRegister("p3", "d2").checkIn("p3", "d3", "s3");
        build.checkIn("p4", "d2", "s2");
    }
};

TEST_F(CompletedPreRegistrationsTest, CheckedInPreRegistrationsReplaceOpenOnes) {
    // p3 is missing because its pre-registration for d2 is still open, even though it is checked
    // in to d3. p4 counts without ever having been pre-registered. The team is listed as its two
    // players and also under its own id.
    EXPECT_EQ(idTexts(reader.entryIdsWithCompletedPreRegistrations(t1)), (Texts{"p1", "p2", "p4", "p1_p2"}));
}

TEST_F(CompletedPreRegistrationsTest, OpenPreRegistrationsAreThoseNobodyCheckedIn) {
    struct Case {
        std::string playerId;
        Texts expected;
    };
    // The id of an open pre-registration joins player, tournament and discipline. p1 and p2 have
    // none left because their team's check-in settles it for both, and p9, who has no entry, gets
    // an empty list.
    const std::vector<Case> cases{{"p3", {"p3-t1-d2"}}, {"p1", {}}, {"p2", {}}, {"p9", {}}};
    for (const auto& each : cases) {
        Texts ids;
        for (const auto& open : reader.openPreRegistrationsByPlayerId(t1, EntryId(each.playerId)))
            ids.push_back(open.id);
        EXPECT_EQ(ids, each.expected) << each.playerId;
    }
}

TEST_F(CompletedPreRegistrationsTest, UnpaidDisciplinesCountAssignmentsAndOpenPreRegistrations) {
    // Payments belong to a player and a discipline, so the two members of the team p1_p2 pay
    // separately for d1.
    build.payment("p1", "d1", true).payment("p2", "d1", false).payment("p3", "d3", true).payment("p4", "d2", true);
    struct Case {
        std::string playerId;
        bool expected;
    };
    const std::vector<Case> cases{
        {"p1", false},  // paid for the team's discipline
        {"p2", true},   // a payment that is not paid
        {"p3", true},   // paid where checked in, nothing for the open pre-registration
        {"p4", false},  // paid for its one discipline
        {"p7", false},  // neither checked in nor pre-registered
    };
    for (const auto& each : cases) {
        EXPECT_EQ(reader.hasUnPaidDisciplines(t1, EntryId(each.playerId)), each.expected) << each.playerId;
    }
    // Pays for the open pre-registration too. With d3 already paid, nothing is left for p3 to pay.
    build.payment("p3", "d2", true);
    EXPECT_FALSE(reader.hasUnPaidDisciplines(t1, EntryId("p3")));
}

}  // namespace
}  // namespace qor
