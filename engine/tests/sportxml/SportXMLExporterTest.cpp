/*
 * Tests the export of a stored tournament to the sport XML model, from database content to names,
 * systems, round numbers, matches and registrations. Each test fills a TournamentDatabase through
 * the builder; the exporter then reads it through a TournamentReader and returns one model per
 * discipline and group. The fixture's helpers run the conversion and pick out the part to compare.
 * Tests that need several separate tournaments create their own database inside the loop instead
 * of using the fixture's.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/reader/TournamentReader.h"
#include "engine/sportxml/SportXMLExporter.h"
#include "engine/sportxml/UnknownSportSystemError.h"
#include "engine/store/NotFoundError.h"
#include "engine/testing/StoreFixtures.h"
#include "engine/testing/TournamentBuilder.h"
#include "engine/tests/sportxml/SportModelPrinting.h"

namespace qor {
namespace {

using testing::noPartnerEntry;
using testing::playerEntry;
using testing::teamEntry;
using testing::teamNameEntry;

// Replaces the name the builder's helper gives the entry, for players known only by one typed text
// that the exporter has to split itself.
Entry typedName(const std::string& id, const std::string& name) {
    Entry entry = testing::playerNameEntry(id);
    entry.name = name;
    return entry;
}

// Without reference ids the optional list stays unset rather than becoming an empty list. The ids
// keep their given order, which matters where the first usable reference wins.
Entry player(const std::string& id, const std::string& first, const std::string& last,
             const std::vector<std::string>& referenceIds = {}) {
    Entry entry = playerEntry(id);
    entry.firstName = first;
    entry.lastName = last;
    if (!referenceIds.empty()) {
        entry.reference.emplace();
        for (const auto& referenceId : referenceIds) entry.reference->push_back({referenceId, "local"});
    }
    return entry;
}

// One set per given score pair, all in one encounter.
std::function<void(Match&)> played(EncounterResult sets) {
    // Captures the sets by value, because the builder calls the function after this one has
    // returned and its parameter is gone. Any encounters already in the match are replaced.
    return [sets](Match& match) { match.encounters = {sets}; };
}

// Dereferences each number without a check, so it needs rounds that all have one.
std::vector<std::string> rundeNumbers(const SportModel& model) {
    std::vector<std::string> numbers;
    for (const auto& runde : model.disziplin.runde) numbers.push_back(*runde.no);
    return numbers;
}

// GoogleTest creates a new fixture object for every test, so no data carries over from one test to
// the next. Within a test, the builder can add more data after a conversion and the next
// conversion sees it.
class SportXMLExporterTest : public ::testing::Test {
protected:
    // A tournament with discipline d1 of that entry type, stage s1 in that mode and group g1.
    void singleGroup(const std::string& mode = "swiss", EntryType entryType = EntryType::Single) {
        build.tournament().discipline("d1", entryType).stage("s1", {"d1"}, StageState::Running, mode).group("g1", "s1");
    }

    // Makes a new exporter for each call, so details and translations given to one conversion do
    // not reach the next. The maps are taken by value and moved on.
    std::vector<SportModel> convert(SportPlayerDetailsMap details = {}, SportTranslations translations = {}) const {
        return SportXMLExporter(reader, std::move(details), std::move(translations)).convertAll(db.tournamentId);
    }

    // For tests with one discipline and one group. A wrong count is reported but does not stop the
    // test, so an empty list gives an empty model here instead of a call to front(), which would
    // be undefined.
    SportModel onlyModel() const {
        const std::vector<SportModel> models = convert();
        EXPECT_EQ(models.size(), 1u);
        return models.empty() ? SportModel{} : models.front();
    }

    // Returns an empty text when nothing is thrown, so comparing the result with a message also
    // fails if the action succeeds.
    std::string failureOf(const std::function<void()>& action) const {
        try {
            action();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }

    // Declared before the builder and the reader because both are constructed from it, and members
    // are initialised in declaration order.
    TournamentDatabase db{TournamentId("t1"), true};
    testing::TournamentBuilder build{db};
    TournamentReader reader{db};
};

// One name in groupNames creates one group, in that order, and expected holds one name per
// resulting model. An entry without a value stands for a group without a name.
struct NameCase {
    const char* name;
    bool multiDiscipline;
    std::vector<std::optional<std::string>> groupNames;
    std::vector<std::string> expected;
};

// The name is built from up to three parts joined by underscores. The stage name is in all of
// them, the discipline comes first only when the multi-discipline option is set, and the group
// comes last only when the stage has several groups. So "Open", "Prelims" and "A" give "Prelims"
// for a lone group, and "Open_Prelims_A" with both conditions met.
TEST_F(SportXMLExporterTest, DisziplinNameFromStageGroupAndDiscipline) {
    const std::vector<NameCase> cases = {
        {"one group", false, {"A"}, {"Prelims"}},
        {"several groups", false, {"A", "B"}, {"Prelims_A", "Prelims_B"}},
        {"several disciplines", true, {"A", "B"}, {"Open_Prelims_A", "Open_Prelims_B"}},
        {"one group in several disciplines", true, {"A"}, {"Open_Prelims"}},
        {"a translation key", false, {"COMMON-QUALIFICATION", "A"}, {"Prelims_Qualifikation", "Prelims_A"}},
        {"groups without names by their place",
         false,
         {std::nullopt, "", "C"},
         {"Prelims_1", "Prelims_2", "Prelims_C"}},
    };
    for (const NameCase& c : cases) {
        // A database for each case, since the groups of an earlier case would otherwise count
        // towards the next one's number of groups.
        TournamentDatabase database{TournamentId("t1"), true};
        testing::TournamentBuilder builder{database};
        builder
            .tournament([&c](Tournament& tournament) {
                tournament.options.values["multiDisciplineTournament"] = c.multiDiscipline;
            })
            .discipline("d1", EntryType::Single, [](Discipline& discipline) { discipline.name = "Open"; })
            .stage("s1", {"d1"}, StageState::Running, "swiss", [](Stage& stage) { stage.name = "Prelims"; });
        // The index is captured by value, as it changes with each pass. With no name, "" and "C",
        // the first two groups fall back to their place counted from one, giving Prelims_1 and
        // Prelims_2.
        for (std::size_t i = 0; i < c.groupNames.size(); ++i)
            builder.group("g" + std::to_string(i), "s1", GroupState::Running,
                          [&c, i](Group& group) { group.name = c.groupNames[i]; });
        const TournamentReader databaseReader{database};
        // The table translates one group name. "A" has no entry in it and is used unchanged.
        const auto models = SportXMLExporter(databaseReader, {}, {{"COMMON-QUALIFICATION", "Qualifikation"}})
                                .convertAll(database.tournamentId);
        std::vector<std::string> names;
        for (const auto& model : models) names.push_back(*model.disziplin.name);
        EXPECT_EQ(names, c.expected) << c.name;
    }
}

// The outer order is by discipline, then stage, then group. The shared stage belongs to d1 and d2,
// so its two groups appear under Singles and again under Juniors, five models from three groups.
// The KO stage has a single group and therefore no group suffix.
TEST_F(SportXMLExporterTest, ModelsFollowDisciplineStageAndGroupOrderWithSharedStagesOncePerDiscipline) {
    build.tournament([](Tournament& tournament) { tournament.options.values["multiDisciplineTournament"] = true; })
        .discipline("d1", EntryType::Single, [](Discipline& discipline) { discipline.name = "Singles"; })
        .discipline("d2", EntryType::Single, [](Discipline& discipline) { discipline.name = "Juniors"; })
        .stage("shared", {"d1", "d2"}, StageState::Finished, "swiss", [](Stage& stage) { stage.name = "Together"; })
        .stage("ko", {"d1"}, StageState::Running, "elimination", [](Stage& stage) { stage.name = "KO"; })
        .group("g1", "shared", GroupState::Finished, [](Group& group) { group.name = "A"; })
        .group("g2", "shared", GroupState::Finished, [](Group& group) { group.name = "B"; })
        .group("g3", "ko");
    std::vector<std::string> names;
    for (const auto& model : convert()) names.push_back(*model.disziplin.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Singles_Together_A", "Singles_Together_B", "Singles_KO",
                                               "Juniors_Together_A", "Juniors_Together_B"}));
}

TEST_F(SportXMLExporterTest, SystemOfEveryMode) {
    // Several modes map to one system, so the mode cannot be recovered from an exported system.
    const std::vector<std::pair<std::string, std::string>> known = {
        {"whist", "Monster-DYP"},
        {"monster_dyp", "Monster-DYP"},
        {"rounds", "Schweizer System"},
        {"round_robin", "Schweizer System"},
        {"swiss", "Schweizer System"},
        {"elimination", "KO-System"},
        {"double_elimination", "KO-System"},
        {"direct_playoffs", "KO-System"},
        {"poules", "KO-System"},
    };
    for (const auto& [mode, system] : known) EXPECT_EQ(SportXMLExporter::getSystem(mode), system) << mode;
    // Modes without a counterpart must throw and not fall back to a default system. The message
    // carries the mode as it was given.
    for (const std::string mode : {"lord_have_mercy", "snake_draw", "last_one_standing", "chess"}) {
        EXPECT_EQ(failureOf([&mode] { SportXMLExporter::getSystem(mode); }), "SportXMLExporter: Unknown mode: " + mode);
    }
}

// The stage is "swiss" and the first group sets no mode of its own, so it takes the stage's; the
// second overrides it.
TEST_F(SportXMLExporterTest, GroupModeDecidesSystemAndAnUnknownOneFailsTheWholeExport) {
    singleGroup("swiss");
    build.group("g2", "s1", GroupState::Running, [](Group& group) { group.tournamentMode = "monster_dyp"; });
    const auto models = convert();
    ASSERT_EQ(models.size(), 2u);
    EXPECT_EQ(models[0].disziplin.system, "Schweizer System");
    EXPECT_EQ(models[1].disziplin.system, "Monster-DYP");

    // The first two groups still convert on their own, but with this one added the call throws and
    // returns no models at all, not a partial list.
    build.group("g3", "s1", GroupState::Running, [](Group& group) { group.tournamentMode = "snake_draw"; });
    EXPECT_THROW(convert(), UnknownSportSystemError);
    EXPECT_EQ(failureOf([this] { convert(); }), "SportXMLExporter: Unknown mode: snake_draw");
}

// Numbers end at 19999 for the last round and run backwards from there. With four rounds, index 0
// gives 19996, index 1 gives 19997 and index 3 gives 19999. Index 2 would be 19998, and that gap
// remains because the round has no scores.
TEST_F(SportXMLExporterTest, EliminationRoundsCountUpToTheFinal) {
    singleGroup("elimination");
    build.entry(playerEntry("p1")).entry(playerEntry("p2"));
    for (int index = 0; index < 4; ++index) {
        const std::string round = "r" + std::to_string(index);
        build.round(round, "g1", index);
        // The third-place round stays unplayed and is left out, but still counts.
        if (index != 2)
            build.match("m" + std::to_string(index), round, {EntryId("p1"), EntryId("p2")}, MatchState::Played,
                        played({{7, 5}}));
    }
    EXPECT_EQ(rundeNumbers(onlyModel()), (std::vector<std::string>{"19996", "19997", "19999"}));

    // This group sits in the same elimination stage but plays "swiss", so its round is numbered 1
    // and not 19999.
    build.group("g2", "s1", GroupState::Running, [](Group& group) { group.tournamentMode = "swiss"; })
        .round("x0", "g2", 0)
        .match("x", "x0", {EntryId("p1"), EntryId("p2")}, MatchState::Played, played({{7, 5}}));
    EXPECT_EQ(rundeNumbers(convert()[1]), (std::vector<std::string>{"1"})) << "the group's own mode decides";
}

// Index 5 belongs to the round stored first and index 0 to the second. The different scores, 1:7
// and 2:7, show which round ended up in front, which the numbers 1 and 2 alone could not.
TEST_F(SportXMLExporterTest, OtherRoundsAreNumberedByOrder) {
    singleGroup("swiss");
    build.entry(playerEntry("p1")).entry(playerEntry("p2"));
    // Stored with the index running against the order: the order decides.
    build.round("first", "g1", 5).round("second", "g1", 0);
    build.match("m1", "first", {EntryId("p1"), EntryId("p2")}, MatchState::Played, played({{1, 7}}));
    build.match("m2", "second", {EntryId("p2"), EntryId("p1")}, MatchState::Played, played({{2, 7}}));
    const SportModel model = onlyModel();
    EXPECT_EQ(rundeNumbers(model), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(model.disziplin.runde[0].spiel[0].satz, (std::vector<SportSatz>{{"1", "7"}}));
}

// A set counts only when both scores are entered, and a match or round left with no such set is
// dropped. The score decides this, not the match state: the half-entered match is running, but it
// is the missing second score that removes it.
TEST_F(SportXMLExporterTest, OnlyMatchesWithCompleteSetsAreWritten) {
    singleGroup("swiss");
    build.entry(playerEntry("p1")).entry(playerEntry("p2"));
    build.round("r1", "g1", 0).round("r2", "g1", 1);
    build.match("unplayed", "r1", {EntryId("p1"), EntryId("p2")})
        .match("half entered", "r1", {EntryId("p1"), EntryId("p2")}, MatchState::Running, played({{3, std::nullopt}}))
        .match("encounters", "r1", {EntryId("p2"), EntryId("p1")}, MatchState::Played,
               [](Match& match) {
                   // Three encounters flatten into one list of sets. The set without a home score
                   // is dropped from the middle of the first, and the empty second adds nothing,
                   // which leaves 7:3, 5:7 and 7:0.
                   match.encounters = {{{7, 3}, {std::nullopt, 4}, {5, 7}}, {}, {{7, 0}}};
               })
        .match("nothing in round 2", "r2", {EntryId("p1"), EntryId("p2")}, MatchState::Running,
               played({{std::nullopt, std::nullopt}}));
    const SportModel model = onlyModel();
    // Stops the test on a wrong count, because the next lines index into the list.
    ASSERT_EQ(model.disziplin.runde.size(), 1u) << "a round without any entered set is left out";
    const SportRunde& runde = model.disziplin.runde[0];
    ASSERT_EQ(runde.spiel.size(), 1u);
    // The match was added third and keeps "2", so the two dropped before it still count in the
    // numbering.
    EXPECT_EQ(runde.spiel[0].no, "2");
    EXPECT_EQ(runde.spiel[0].heim, "Last p2, First p2");
    EXPECT_EQ(runde.spiel[0].satz, (std::vector<SportSatz>{{"7", "3"}, {"5", "7"}, {"7", "0"}}));
}

// A side can be an entry id, a list of player slots or nothing. Empty slots and ids without an
// entry are skipped without an error, and a side with nobody left gives an empty name. The slot
// order is not kept: c and b come out as Berg / Schmidt, and the team stored as b, a as Amsel /
// Berg.
TEST_F(SportXMLExporterTest, SideNames) {
    singleGroup("monster_dyp", EntryType::MonsterDyp);
    build.entry(player("b", "Bea", "Berg"))
        .entry(player("a", "Al", "Amsel"))
        .entry(typedName("c", "Anna Maria Schmidt"))
        .entry(noPartnerEntry())
        .entry(teamEntry("a_b", {EntryId("b"), std::nullopt, EntryId("a")}))
        .entry(teamNameEntry("club"))
        .round("r1", "g1", 0);
    // The fourth case has one side only, so the second name must be empty rather than read past
    // the end of the list. The last covers an unset side and an empty id.
    const std::vector<std::pair<std::vector<MatchSide>, std::pair<std::string, std::string>>> cases = {
        {{std::vector<EntrySlot>{EntryId("c"), EntryId("b")}, std::vector<EntrySlot>{EntryId("a"), std::nullopt}},
         {"Berg, Bea / Schmidt, Anna Maria", "Amsel, Al"}},
        {{EntryId("a_b"), EntryId(NO_PARTNER_ID)}, {"Amsel, Al / Berg, Bea", "N.N."}},
        {{EntryId("club"), std::vector<EntrySlot>{EntryId("ghost"), EntryId("a")}}, {"Team club", "Amsel, Al"}},
        {{EntryId("a")}, {"Amsel, Al", ""}},
        {{std::monostate{}, EntryId("")}, {"", ""}},
    };
    // Every match gets a full set; without one it would be left out and the positions would no
    // longer line up with the cases.
    for (std::size_t i = 0; i < cases.size(); ++i)
        build.match("m" + std::to_string(i), "r1", cases[i].first, MatchState::Played, played({{7, 1}}));
    const SportModel model = onlyModel();
    ASSERT_EQ(model.disziplin.runde.size(), 1u);
    // Has to hold before the loop, which uses the same index for cases and matches.
    ASSERT_EQ(model.disziplin.runde[0].spiel.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const SportSpiel& spiel = model.disziplin.runde[0].spiel[i];
        EXPECT_EQ(spiel.heim, cases[i].second.first) << i;
        EXPECT_EQ(spiel.gast, cases[i].second.second) << i;
    }
}

// A typed name is split at its comma if it has one, with surplus blanks removed. Otherwise the
// last word is the surname, together with a lower-case "van" before it: "Ann van Wendel" gives
// "van Wendel, Ann", but "Anna Maria Schmidt" gives "Schmidt, Anna Maria". A single word stays
// whole, and no entry gives an empty name.
TEST_F(SportXMLExporterTest, PlayerNames) {
    const SportXMLExporter exporter(reader, {}, {});
    const std::vector<std::pair<std::optional<Entry>, std::string>> cases = {
        {std::nullopt, ""},
        {player("p", "Ann", "Smith"), "Smith, Ann"},
        {typedName("n1", "Anna Maria Schmidt"), "Schmidt, Anna Maria"},
        {typedName("n2", "Schmidt"), "Schmidt"},
        {typedName("n3", "  Smith,  Ann Mary "), "Smith, Ann Mary"},
        {typedName("n4", "Ann van Wendel"), "van Wendel, Ann"},
        {noPartnerEntry(), "N.N."},
        {teamNameEntry("t"), "Team t"},
    };
    for (const auto& [entry, expected] : cases) EXPECT_EQ(exporter.getPlayerName(entry), expected) << expected;
}

// In this Byp discipline a team stays one registration that lists its players, unlike in the next
// test. Registrations come from the standings rows, with the rank as the place.
TEST_F(SportXMLExporterTest, RegistrationsByEntryKind) {
    singleGroup("swiss", EntryType::Byp);
    build.entry(player("b", "Bea", "Berg"))
        .entry(player("a", "Al", "Amsel"))
        .entry(typedName("s", "Schmidt"))
        .entry(noPartnerEntry())
        .entry(teamEntry("a_b", {EntryId("b"), std::nullopt, EntryId("a")}))
        .entry(teamEntry("a_np", {EntryId(NO_PARTNER_ID), EntryId("a")}))
        .entry(teamNameEntry("club"));
    // The deactivated player still has a standings row and is expected in the result with place 2.
    build.checkIn("s", "d1", "s1", "g1").deactivate("s", "d1");
    // Neither the paused flag nor a missing rank removes a row; without a rank the place is absent
    // rather than 0 or empty.
    build.standingsRow("g1", "a_b", {{"rank", 1}})
        .standingsRow("g1", "s", {{"rank", 2}})
        .standingsRow("g1", "club", {{"rank", 3}, {"paused", true}})
        .standingsRow("g1", NO_PARTNER_ID, {{"rank", 4}})
        .standingsRow("g1", "a_np", {{"rank", 5}})
        .standingsRow("g1", "b", {});
    const SportModel model = onlyModel();
    // The placeholder partner and the named team give an empty player list when they stand alone.
    // Inside a team the placeholder is listed as a player with only its display name filled.
    // "N.N." comes before "Amsel, Al", so the players are not sorted by the name shown.
    const std::vector<SportMeldung> expected = {
        {"Amsel, Al / Berg, Bea", "1", {{"Amsel, Al", "Amsel", "Al", "", ""}, {"Berg, Bea", "Berg", "Bea", "", ""}}},
        {"Schmidt", "2", {{"Schmidt", "Schmidt", "", "", ""}}},
        {"Team club", "3", {}},
        {"N.N.", "4", {}},
        {"N.N. / Amsel, Al", "5", {{"N.N.", "", "", "", ""}, {"Amsel, Al", "Amsel", "Al", "", ""}}},
        {"Berg, Bea", std::nullopt, {{"Berg, Bea", "Berg", "Bea", "", ""}}},
    };
    EXPECT_EQ(model.disziplin.meldung, expected);
}

// The same team that made one joint registration above is split here: a_b with rank 3 becomes
// Amsel and Berg, both at place 3. The stage mode is the same in both passes, so only the entry
// type of the discipline varies.
TEST_F(SportXMLExporterTest, TeamsOfSingleAndMonsterDypDisciplinesGiveOneRegistrationPerPlayer) {
    for (const EntryType entryType : {EntryType::MonsterDyp, EntryType::Single}) {
        TournamentDatabase database{TournamentId("t1"), true};
        testing::TournamentBuilder builder{database};
        builder.tournament()
            .discipline("d1", entryType)
            .stage("s1", {"d1"}, StageState::Running, "monster_dyp")
            .group("g1", "s1")
            .entry(player("b", "Bea", "Berg"))
            .entry(player("a", "Al", "Amsel"))
            .entry(teamEntry("a_b", {EntryId("b"), EntryId("a")}))
            .standingsRow("g1", "a_b", {{"rank", 3}});
        const TournamentReader databaseReader{database};
        const auto models = SportXMLExporter(databaseReader, {}, {}).convertAll(database.tournamentId);
        ASSERT_EQ(models.size(), 1u);
        const std::vector<SportMeldung> expected = {
            {"Amsel, Al", "3", {{"Amsel, Al", "Amsel", "Al", "", ""}}},
            {"Berg, Bea", "3", {{"Berg, Bea", "Berg", "Bea", "", ""}}},
        };
        EXPECT_EQ(models[0].disziplin.meldung, expected) << toString(entryType);
    }
}

// Each detail is searched for separately along the player's references. For p1, "unknown" has no
// details, "local-1" has an empty club but the pass L-1, and "orvl-1" supplies the club TFC. The
// result combines TFC with L-1, and DE-1 is not used because a pass was already found.
TEST_F(SportXMLExporterTest, PlayerDetailsComeFromTheFirstReferenceThatHasThem) {
    singleGroup();
    build.entry(player("p1", "Ann", "Smith", {"unknown", "local-1", "orvl-1"}))
        .entry(player("p2", "Bob", "Jones"))
        .entry(player("p3", "Cid", "Moss", {"orvl-3"}))
        .standingsRow("g1", "p1", {{"rank", 1}})
        .standingsRow("g1", "p2", {{"rank", 2}})
        .standingsRow("g1", "p3", {{"rank", 3}});
    // Each value holds club and pass number, in that order. The key "p2" equals an entry id on
    // purpose: that player has no references, so its details must stay empty.
    const SportPlayerDetailsMap details = {
        {"local-1", {"", "L-1"}}, {"orvl-1", {"TFC", "DE-1"}}, {"orvl-3", {"Club 3", "DE-3"}}, {"p2", {"X", "Y"}}};
    const auto models = convert(details);
    ASSERT_EQ(models.size(), 1u);
    const auto& meldung = models[0].disziplin.meldung;
    ASSERT_EQ(meldung.size(), 3u);
    EXPECT_EQ(meldung[0].spieler[0], (SportSpieler{"Smith, Ann", "Smith", "Ann", "TFC", "L-1"}));
    EXPECT_EQ(meldung[1].spieler[0], (SportSpieler{"Jones, Bob", "Jones", "Bob", "", ""}))
        << "only references are looked up";
    EXPECT_EQ(meldung[2].spieler[0], (SportSpieler{"Moss, Cid", "Moss", "Cid", "Club 3", "DE-3"}));
}

// A standings row whose entry does not exist ends the export with an error. An unknown id in a
// match side, by contrast, is just left out of the name.
TEST_F(SportXMLExporterTest, RowWithoutItsEntryFails) {
    singleGroup();
    build.standingsRow("g1", "ghost", {{"rank", 1}});
    EXPECT_THROW(convert(), store::NotFoundError);
    // Converts a second time, since EXPECT_THROW checks the type of the exception but does not
    // give access to its text.
    EXPECT_EQ(failureOf([this] { convert(); }), "Entry not found: ghost");
}

}  // namespace
}  // namespace qor
