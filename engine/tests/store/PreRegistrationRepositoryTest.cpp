/*
 * Checks how entries are pre-registered for disciplines: adding, ordering, bucket data, replacing,
 * removing and counting. The entry and pre-registration repositories share one store, because
 * adding a pre-registration looks up its entry and copies the player ids from it. SetUp therefore
 * stores single players, two teams and a team known just by name before any test runs. Most tests
 * read the result as entry and order pairs, and a recorder collects the announced
 * pre-registrations.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/JsonText.h"
#include "engine/store/DocumentStore.h"
#include "engine/store/NotFoundError.h"
#include "engine/store/repositories/EntryRepository.h"
#include "engine/store/repositories/PreRegistrationRepository.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/LoggerFactoryScope.h"
#include "engine/testing/StoreExpectations.h"
#include "engine/testing/StoreFixtures.h"

namespace qor {
namespace {

using testing::Announcements;
using testing::playerEntry;
using testing::teamEntry;
using Texts = std::vector<std::string>;

class PreRegistrationRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The entries cover the cases the counts tell apart: singles, a full team, a team still
        // lacking a partner, and a team without listed players.
        entries.addAll({playerEntry("p1"), playerEntry("p2"), playerEntry("p3"), testing::noPartnerEntry(),
                        teamEntry("p1_p2", {EntryId("p1"), EntryId("p2")}),
                        teamEntry("p3_nn", {EntryId("p3"), EntryId(NO_PARTNER_ID)}), testing::teamNameEntry("tn")});
    }

    // "<entry>#<order>" of the discipline's pre-registrations by order.
    Texts listOf(const DisciplineId& discipline) const {
        Texts result;
        for (const auto& p : preRegistrations.findByDiscipline(discipline))
            result.push_back(p.entryId.str() + "#" + std::to_string(p.order));
        return result;
    }

    void add(const std::string& entry, const DisciplineId& discipline, std::optional<int> order = std::nullopt) {
        // Passing no order lets the repository choose it, which is how the tests reach the append
        // path.
        preRegistrations.add(EntryId(entry), t, discipline, order);
    }

    testing::FakeScheduler clock;
    // The scope takes the clock, so the clock must be declared first and is destroyed last.
    testing::LoggerFactoryScope logs{clock};
    store::DocumentStore store{"t1.db"};
    EntryRepository entries{store, true};
    PreRegistrationRepository preRegistrations{store, true};
    Announcements<PreRegistration> announced{preRegistrations.changes};
    const TournamentId t{"t1"};
    const DisciplineId d1{"d1"};
    const DisciplineId d2{"d2"};
};

TEST_F(PreRegistrationRepositoryTest, AddWritesANewRecordAtTheEndOfTheDiscipline) {
    add("p1", d1);
    add("p3_nn", d1);
    add("p2", d2);
    // The raw document is compared to fix the stored form: the key joins entry, tournament and
    // discipline, and the player ids include the no-partner placeholder.
    EXPECT_EQ(toJsonText(*store.collection("pre-registration")->findByKey("p3_nn-t1-d1")),
              R"({"_id":"p3_nn-t1-d1","entryId":"p3_nn","playerIds":["p3","<qor-no-partner>"],)"
              R"("tournamentId":"t1","disciplineId":"d1","order":1})");
    EXPECT_EQ(listOf(d1), (Texts{"p1#0", "p3_nn#1"}));
    // Orders are counted per discipline, so p2 starts at 0 in d2 although d1 already has two.
    EXPECT_EQ(listOf(d2), (Texts{"p2#0"}));
    ASSERT_EQ(announced.values().size(), 3u);
    EXPECT_EQ(announced.values()[1].id, "p3_nn-t1-d1");
    EXPECT_EQ(PreRegistrationRepository::generateId(EntryId("p1"), t, d1), "p1-t1-d1");
}

TEST_F(PreRegistrationRepositoryTest, AddOfAnUnknownEntryFails) {
    EXPECT_EQ(testing::notFoundText([&] { add("ghost", d1); }), "Entry not found");
    EXPECT_TRUE(announced.values().empty());
}

TEST_F(PreRegistrationRepositoryTest, AddOfAKnownPreRegistrationSetsOrderAndMeta) {
    EntryMeta meta;
    meta.source = {{"bucketAssignments", Json::array()}, {"note", 1}};
    preRegistrations.add(EntryId("p1"), t, d1, 4, meta);
    announced.clear();

    // Adding a known pre-registration without order and meta keeps the stored ones, here order 4
    // and note 1.
    preRegistrations.add(EntryId("p1"), t, d1);
    EXPECT_EQ(listOf(d1), (Texts{"p1#4"}));
    EXPECT_EQ(preRegistrations.findById("p1-t1-d1")->entryMeta->source.at("note"), 1);

    EntryMeta other;
    other.source = {{"note", 2}};
    preRegistrations.add(EntryId("p1"), t, d1, 2, other);
    EXPECT_EQ(listOf(d1), (Texts{"p1#2"}));
    // Given meta replaces the stored meta as a whole: bucketAssignments is gone, not merged with
    // the new note.
    EXPECT_EQ(toJsonText(preRegistrations.findById("p1-t1-d1")->entryMeta->toJson()), R"({"note":2})");
    // Both repeated adds are announced, even the first, which passed no new values; there is still
    // one record.
    EXPECT_EQ(announced.values().size(), 2u);
    EXPECT_EQ(store.collection("pre-registration")->size(), 1u);
}

TEST_F(PreRegistrationRepositoryTest, AddManyCountsOnFromTheFirstOrder) {
    add("tn", d1);
    // The order is taken once and then counted up: tn holds 0, so p1 gets 1 and p2 gets 2. With an
    // explicit start of 10 the entries get 10 and 11.
    preRegistrations.addMany({EntryId("p1"), EntryId("p2")}, t, d1);
    preRegistrations.addMany({EntryId("p3"), EntryId("p1_p2")}, t, d2, 10);
    EXPECT_EQ(listOf(d1), (Texts{"tn#0", "p1#1", "p2#2"}));
    EXPECT_EQ(listOf(d2), (Texts{"p3#10", "p1_p2#11"}));
}

TEST_F(PreRegistrationRepositoryTest, UpdateOrderRenumbersOnlyTheListedEntries) {
    preRegistrations.addMany({EntryId("p1"), EntryId("p2"), EntryId("p3")}, t, d1, 5);
    add("p1", d2, 9);
    // Each entry gets its position in the list, and the unknown ghost still uses up position 1, so
    // p3 becomes 0 and p1 becomes 2. The unlisted p2 keeps 6, which places it last.
    preRegistrations.updateOrder({EntryId("p3"), EntryId("ghost"), EntryId("p1")}, d1);
    EXPECT_EQ(listOf(d1), (Texts{"p3#0", "p1#2", "p2#6"}));
    EXPECT_EQ(listOf(d2), (Texts{"p1#9"}));
}

TEST_F(PreRegistrationRepositoryTest, UpdateBucketsKeepsTheOtherMetaMembers) {
    EntryMeta meta;
    meta.source = {{"note", 1}};
    preRegistrations.add(EntryId("p1"), t, d1, 0, meta);
    BucketAssignment bucket;
    bucket.categoryId = "c";
    bucket.bucketId = "b";
    // Setting buckets writes one member of the meta; the note next to it must survive.
    preRegistrations.updateBuckets(EntryId("p1"), d1, {bucket});
    EXPECT_EQ(toJsonText(preRegistrations.findById("p1-t1-d1")->entryMeta->toJson()),
              R"({"note":1,"bucketAssignments":[{"categoryId":"c","bucketId":"b"}]})");
}

TEST_F(PreRegistrationRepositoryTest, RemoveTakesTheEntryAndTheTeamsItIsMemberOf) {
    preRegistrations.addMany({EntryId("p1"), EntryId("p1_p2"), EntryId("p2"), EntryId("p3")}, t, d1);
    add("p1", d2);
    announced.clear();
    preRegistrations.remove(EntryId("p1"), d1);
    // Removing p1 also takes the team p1_p2. The remaining orders are not renumbered, so gaps
    // stay, and p1 in d2 is left alone.
    EXPECT_EQ(listOf(d1), (Texts{"p2#2", "p3#3"}));
    EXPECT_EQ(announced.values().size(), 2u);
    preRegistrations.removeMany({EntryId("p2"), EntryId("p3")}, d1);
    EXPECT_TRUE(listOf(d1).empty());
    preRegistrations.removeByDisciplineId(d2);
    EXPECT_TRUE(preRegistrations.findAll().empty());
    // The total is two from the first removal, two from removeMany and one from clearing d2.
    EXPECT_EQ(announced.values().size(), 5u);
}

TEST_F(PreRegistrationRepositoryTest, ReplaceInDisciplineKeepsThePlace) {
    preRegistrations.addMany({EntryId("p1"), EntryId("p2")}, t, d1);
    add("p1", d2);
    preRegistrations.replaceInDiscipline(d1, EntryId("p1"), EntryId("p3"));
    // The new entry takes over order 0, and the same player in the other discipline is not
    // touched.
    EXPECT_EQ(listOf(d1), (Texts{"p3#0", "p2#1"}));
    EXPECT_EQ(listOf(d2), (Texts{"p1#0"}));
    EXPECT_THROW(preRegistrations.replaceInDiscipline(d1, EntryId("p2"), EntryId("ghost")), store::NotFoundError);
    // A failed replacement leaves p2 in its place, so the new entry must be found before the old
    // record is changed.
    EXPECT_EQ(listOf(d1), (Texts{"p3#0", "p2#1"}));
}

TEST_F(PreRegistrationRepositoryTest, LookupsAndCounts) {
    preRegistrations.addMany({EntryId("p3_nn"), EntryId("p1_p2"), EntryId("tn")}, t, d1);
    preRegistrations.addMany({EntryId("p2"), EntryId("p1")}, t, d2);

    // Pre-registrations are walked by order across both disciplines, ties as added, and each
    // player is listed once: p3_nn, then p2, p1_p2, p1, tn. A name-only team stands in with its
    // own id.
    EXPECT_EQ(testing::idTexts(preRegistrations.findPlayerIdsByTournamentId(t)),
              (Texts{"p3", "<qor-no-partner>", "p2", "p1", "tn"}));
    // The no-partner placeholder is not counted, which turns the five ids into four.
    EXPECT_EQ(preRegistrations.countPlayersByTournamentId(t), 4u);

    EXPECT_EQ(preRegistrations.countByDiscipline(d1), 3u);
    // The name-only team tn counts as a team but adds nothing to the player count of the
    // discipline, unlike in the tournament count above.
    EXPECT_EQ(preRegistrations.countTeamsByDiscipline(d1), 3u);
    EXPECT_EQ(preRegistrations.countPlayersByDiscipline(d1), 3u);  // p3, p1, p2
    EXPECT_EQ(preRegistrations.countTeamsByDiscipline(d2), 0u);
    EXPECT_EQ(preRegistrations.countPlayersByDiscipline(d2), 2u);

    // By player, p1 is found through the team in d1 and as a single in d2; by entry id, just the
    // single matches.
    EXPECT_EQ(preRegistrations.findByPlayerId(t, EntryId("p1")).size(), 2u);
    EXPECT_EQ(preRegistrations.findByEntryId(t, EntryId("p1")).size(), 1u);
    // This lookup also accepts a member of a team, so p1 finds p1_p2, whereas
    // findByEntryIdAndDiscipline below wants the entry itself.
    EXPECT_EQ(preRegistrations.findByDisciplineAndEntryId(d1, EntryId("p1")).size(), 1u);
    EXPECT_EQ(preRegistrations.findByDisciplineAndEntryId(d1, EntryId("p1_p2")).size(), 1u);
    ASSERT_TRUE(preRegistrations.findByEntryIdAndDiscipline(t, EntryId("p1"), d2).has_value());
    EXPECT_FALSE(preRegistrations.findByEntryIdAndDiscipline(t, EntryId("p1"), d1).has_value());
    EXPECT_EQ(preRegistrations.findByTournament(t).size(), 5u);

    announced.clear();
    preRegistrations.announceAll();
    EXPECT_EQ(announced.values().size(), 5u);
    preRegistrations.clear();
    EXPECT_TRUE(preRegistrations.findAll().empty());
}

}  // namespace
}  // namespace qor
