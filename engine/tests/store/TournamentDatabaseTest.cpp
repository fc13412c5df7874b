/*
 * Checks what holds for the repositories of a tournament database together: the order of
 * announcements, the streams flag, clearing and the collections of the internal store. One helper
 * puts at least one record into each repository, and an observer turns the announcements into a
 * sequence of labels. Where the fill itself must not be counted, the observer is built after it or
 * the streams are off meanwhile. The expected counts follow from the records in the fill, so the
 * two have to be changed together.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/store/TournamentDatabase.h"
#include "engine/testing/StoreFixtures.h"

namespace qor {
namespace {

using Texts = std::vector<std::string>;

const TournamentId kTournament("t1");
const DisciplineId kSingles("d1");
const StageId kStage("s1");

// What every subject of a database announces, labelled by repository, in one sequence.
class DatabaseAnnouncements {
public:
    // One subject per repository, except entries, which also announces assignments: 14 labels for
    // 13 repositories. A subject not listed here would go unnoticed by the tests that expect
    // silence.
    explicit DatabaseAnnouncements(TournamentDatabase& database) {
        watch(database.tournaments.changes, "tournaments");
        watch(database.disciplines.changes, "disciplines");
        watch(database.stages.changes, "stages");
        watch(database.groups.changes, "groups");
        watch(database.entries.changes, "entries");
        watch(database.entries.assignmentChanges, "assignments");
        watch(database.preRegistrations.changes, "preRegistrations");
        watch(database.rounds.changes, "rounds");
        watch(database.matches.changes, "matches");
        watch(database.standings.changes, "standings");
        watch(database.courts.changes, "courts");
        watch(database.activeMatches.changes, "activeMatches");
        watch(database.reannouncements.changes, "reannouncements");
        watch(database.entryFeePayments.changes, "entryFeePayments");
    }

    // Consecutive announcements of one repository as "label xN".
    Texts runs() const {
        // Each pass counts one run: with the labels disciplines, disciplines, stages, index 0
        // moves end to 2 and gives "disciplines x2", then index 2 gives "stages x1". A label that
        // returns later starts a new run, so interleaved repositories would show.
        Texts runs;
        std::size_t index = 0;
        while (index < labels_.size()) {
            // The label at index equals itself, so end moves on at least once and the outer loop
            // is sure to finish.
            std::size_t end = index;
            while (end < labels_.size() && labels_[end] == labels_[index]) ++end;
            runs.push_back(labels_[index] + " x" + std::to_string(end - index));
            index = end;
        }
        return runs;
    }
    const Texts& labels() const { return labels_; }
    void clear() { labels_.clear(); }

private:
    template <class T>
    void watch(Subject<T>& subject, std::string label) {
        // The callback holds this and adds to labels_, so the observer must stay in place while it
        // is subscribed.
        subscriptions_.push_back(
            subject.subscribe([this, label = std::move(label)](const T&) { labels_.push_back(label); }));
    }

    // Declared before the subscriptions, so it is destroyed after them and outlives the callbacks
    // that write to it.
    Texts labels_;
    std::vector<Subscription> subscriptions_;
};

Stage stage() {
    Stage stage;
    stage.id = kStage;
    stage.tournamentId = kTournament;
    stage.disciplineIds = {kSingles};
    stage.name = "Preliminary Round";
    stage.tournamentMode = "swiss";
    return stage;
}

Group group(const std::string& id, int order) {
    Group group;
    group.id = GroupId(id);
    group.tournamentId = kTournament;
    group.disciplineIds = {kSingles};
    group.stageId = kStage;
    group.order = order;
    return group;
}

// Both entries and entryIds get the same two players, and group and round are fixed to g1 and r1,
// which fill stores as well.
Match match(const std::string& id, int order) {
    Match match;
    match.id = MatchId(id);
    match.tournamentId = kTournament;
    match.stageId = kStage;
    match.groupId = GroupId("g1");
    match.roundId = RoundId("r1");
    match.order = order;
    match.entries = {EntryId("p1"), EntryId("p2")};
    match.entryIds = {EntryId("p1"), EntryId("p2")};
    return match;
}

StandingsRow standingsRow(const std::string& groupId, const std::string& entryId) {
    return StandingsRow::fromJson({{"_id", groupId + "_" + entryId},
                                   {"entryId", entryId},
                                   {"tournamentId", "t1"},
                                   {"stageId", "s1"},
                                   {"groupId", groupId}});
}

// A little of everything, so that every repository holds something.
void fill(TournamentDatabase& database) {
    database.tournaments.add(Tournament::create(kTournament, "table_soccer", "2024-04-27T14:20:00.772Z"));
    Discipline singles;
    singles.id = kSingles;
    singles.tournamentId = kTournament;
    singles.name = "Singles";
    // A copy of singles, so tournament and name are the same and just id and order differ.
    Discipline doubles = singles;
    doubles.id = DisciplineId("d2");
    doubles.order = 1;
    database.disciplines.addAll({singles, doubles});
    database.stages.add(stage());
    database.groups.addAll({group("g1", 0), group("g2", 1)});
    database.entries.addAll({testing::playerEntry("p1"), testing::playerEntry("p2")});
    database.entries.assignAll({EntryId("p1"), EntryId("p2")}, kTournament, kSingles, kStage, GroupId("g1"), true,
                               std::nullopt);
    database.preRegistrations.add(EntryId("p1"), kTournament, DisciplineId("d2"));
    Round round;
    round.id = RoundId("r1");
    round.tournamentId = kTournament;
    round.stageId = kStage;
    round.groupId = GroupId("g1");
    database.rounds.add(round);
    database.matches.addAll({match("m1", 0), match("m2", 1)});
    // Three rows in two groups, so an announcement per row can be told from one per group. p3 has
    // no entry record of its own here.
    database.standings.addAll({standingsRow("g1", "p1"), standingsRow("g1", "p2"), standingsRow("g2", "p3")});
    database.courts.addAll(
        {Court{.id = CourtId("c1"), .number = 1, .name = "1"}, Court{.id = CourtId("c2"), .number = 2, .name = "2"}});
    CourtAssignment assignment;
    // Ids of the linking records join the ids of their two sides: court and tournament here, match
    // and entry for the reannouncement, player and discipline for the payment.
    assignment.id = "c1_t1";
    assignment.courtId = CourtId("c1");
    assignment.tournamentId = kTournament;
    assignment.active = true;
    database.courts.saveAllAssignments({assignment});
    ActiveMatch placed;
    placed.courtId = CourtId("c1");
    placed.matchId = MatchId("m1");
    placed.tournamentId = kTournament;
    placed.entryIds = {EntryId("p1"), EntryId("p2")};
    database.activeMatches.addAll({placed});
    Reannouncement call;
    call.id = "m1_p1";
    call.matchId = MatchId("m1");
    call.entryId = EntryId("p1");
    call.tournamentId = kTournament;
    database.reannouncements.addAll({call});
    EntryFeePayment payment;
    payment.id = "p1_d1";
    payment.playerId = EntryId("p1");
    payment.disciplineId = kSingles;
    payment.tournamentId = kTournament;
    database.entryFeePayments.saveAll({payment});
}

// The list is kept by hand; a repository left out would not be checked for the streams flag. The
// pointers are valid as long as the database lives.
std::vector<const store::Repository*> repositoriesOf(const TournamentDatabase& database) {
    return {&database.tournaments,     &database.disciplines,      &database.stages,        &database.groups,
            &database.entries,         &database.preRegistrations, &database.rounds,        &database.matches,
            &database.standings,       &database.courts,           &database.activeMatches, &database.reannouncements,
            &database.entryFeePayments};
}

TEST(TournamentDatabase, NotifyAllChangedAnnouncesEveryRecordInTheRepositoryOrder) {
    TournamentDatabase database(kTournament, true);
    fill(database);
    // Subscribed after fill, so the runs hold what notifyAllChanged announces and nothing from the
    // fill.
    DatabaseAnnouncements announced(database);

    database.notifyAllChanged();
    // Standings once per group; courts for each court and each court assignment.
    EXPECT_EQ(announced.runs(),
              (Texts{"tournaments x1", "disciplines x2", "stages x1", "groups x2", "entries x2", "assignments x2",
                     "preRegistrations x1", "rounds x1", "matches x2", "standings x2", "courts x3", "activeMatches x1",
                     "reannouncements x1", "entryFeePayments x1"}));
}

TEST(TournamentDatabase, TheStreamsFlagReachesEveryRepository) {
    TournamentDatabase database(kTournament, false);
    DatabaseAnnouncements announced(database);
    EXPECT_FALSE(database.getStreamsEnabled());
    for (const auto* repository : repositoriesOf(database)) EXPECT_FALSE(repository->streamsEnabled());

    // Filling, notifying and clearing all stay silent; clear also makes room for the second fill
    // below, which adds the same ids.
    fill(database);
    database.notifyAllChanged();
    database.clear();
    EXPECT_TRUE(announced.labels().empty());

    // Filled before the streams are on, so the 14 runs come from notifyAllChanged alone: 13
    // repositories, with entries giving a second run for assignments.
    fill(database);
    database.setStreamsEnabled(true);
    EXPECT_TRUE(database.getStreamsEnabled());
    for (const auto* repository : repositoriesOf(database)) EXPECT_TRUE(repository->streamsEnabled());
    database.notifyAllChanged();
    EXPECT_EQ(announced.runs().size(), 14u);

    database.setStreamsEnabled(false);
    announced.clear();
    database.notifyAllChanged();
    EXPECT_TRUE(announced.labels().empty());
}

TEST(TournamentDatabase, ClearEmptiesEveryRepositoryAndAnnouncesOnlyTheTournament) {
    TournamentDatabase database(kTournament, true);
    fill(database);
    DatabaseAnnouncements announced(database);

    database.clear();
    // The records of the other repositories vanish without an announcement of their own.
    EXPECT_EQ(announced.labels(), (Texts{"tournaments"}));
    // The tournament is not among the store's collections, so it is checked on its repository.
    EXPECT_TRUE(database.tournaments.findAll().empty());
    for (const auto* collection : database.getInternalStore().collections())
        EXPECT_EQ(collection->size(), 0u) << collection->name();

    // A cleared database takes a new fill.
    fill(database);
    EXPECT_EQ(database.matches.findByGroup(GroupId("g1")).size(), 2u);
}

TEST(TournamentDatabase, TheInternalStoreListsEachCollectionWithItsRecordsAndNumbers) {
    // The store is named after the database id plus .db, while fill still writes records of t1;
    // the checks below read the collections directly, without a tournament filter.
    TournamentDatabase database(TournamentId("qor:AbCdEfGhIjKlM"), true);
    const auto& store = database.getInternalStore();
    EXPECT_EQ(store.name(), "qor:AbCdEfGhIjKlM.db");
    Texts names;
    for (const auto* collection : store.collections()) names.push_back(collection->name());
    EXPECT_EQ(names, (Texts{"disciplines", "stages", "groups", "entries", "entry-relations", "pre-registration",
                            "rounds", "matches", "standings", "courts", "court-assignments", "active-matches",
                            "reannouncements", "entry-fee-payments"}));

    fill(database);
    database.disciplines.remove(kSingles);
    const auto disciplines = store.collection("disciplines")->documents();
    ASSERT_EQ(disciplines.size(), 1u);
    // d2 was added second and keeps number 2 after d1 is gone: numbers are not closed up on
    // removal.
    EXPECT_EQ(disciplines[0]->recordNumber, 2u);
    EXPECT_EQ(disciplines[0]->value["_id"], "d2");
    EXPECT_EQ(store.collection("court-assignments")->documents()[0]->value["courtId"], "c1");
}

}  // namespace
}  // namespace qor
