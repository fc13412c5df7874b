/*
 * Covers entry fee payments and edits to the tournament record. Payments are checked as full JSON
 * text, so a wrong, missing or extra member fails the comparison. The tournament tests send
 * partial JSON and check that members left out keep their values, and that an id other than the
 * database's own is refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/changes/ChangeBuilders.h"
#include "engine/json/JsonText.h"
#include "engine/testing/StoreExpectations.h"
#include "engine/tests/changes/ChangeTestRecords.h"

namespace qor {
namespace {

using testing::kTournament;
using testing::SampleDatabase;

PaymentFlag flag(const std::string& disciplineId, bool paid) {
    return PaymentFlag{.disciplineId = DisciplineId(disciplineId), .paid = paid};
}

std::vector<std::string> paymentTexts(const TournamentDatabase& database) {
    std::vector<std::string> texts;
    for (const EntryFeePayment& payment : database.entryFeePayments.findByTournament(kTournament))
        texts.push_back(toJsonText(payment.toJson()));
    return texts;
}

TEST(MarkDisciplinesPaidChange, InsertsOnePaymentPerPlayerAndDisciplineAndReplacesItLater) {
    SampleDatabase sample;
    // A payment's id joins player and discipline, as in a_d1, so the second change finds the first
    // one's record and replaces it. That change names d1 only, which is why d2 stays paid and the
    // list still has two payments.
    sample.apply(changes::markDisciplinesPaid(EntryId("a"), {flag("d1", true), flag("d2", true)}));
    sample.apply(changes::markDisciplinesPaid(EntryId("a"), {flag("d1", false)}));
    EXPECT_EQ(paymentTexts(sample.database),
              (std::vector<std::string>{
                  R"({"_id":"a_d1","tournamentId":"t1","disciplineId":"d1","playerId":"a","paid":false})",
                  R"({"_id":"a_d2","tournamentId":"t1","disciplineId":"d2","playerId":"a","paid":true})"}));
}

TEST(MarkDisciplinesPaidChange, AnUnknownDisciplineIsNamed) {
    SampleDatabase sample;
    EXPECT_EQ(testing::notFoundText(
                  [&sample] { sample.apply(changes::markDisciplinesPaid(EntryId("a"), {flag("dx", true)})); }),
              "Discipline not found: dx");
    // The failed change must not leave a payment behind for a discipline that does not exist.
    EXPECT_TRUE(paymentTexts(sample.database).empty());
}

TEST(TournamentChanges, OptionsAreMergedKeyByKey) {
    SampleDatabase sample;
    sample.apply(changes::updateTournamentOptions(kTournament, Json{{"preRegistration", true}, {"theme", "dark"}}));
    const Json options = sample.database.tournaments.findById(kTournament).options.toJson();
    // Builds the expected options from the defaults plus the two changed keys, so the comparison
    // also covers the options the change did not mention.
    Json expected = TournamentOptions::defaults().toJson();
    expected["preRegistration"] = true;
    expected["theme"] = "dark";
    EXPECT_EQ(toJsonText(options), toJsonText(expected));
}

TEST(TournamentChanges, AnUpdateMergesOverTheTournament) {
    SampleDatabase sample;
    sample.apply(changes::updateTournament(kTournament, Json{{"name", "Spring Cup"}}));
    const Tournament tournament = sample.database.tournaments.findById(kTournament);
    EXPECT_EQ(tournament.name, "Spring Cup");
    // The update carries only a name, so the sport must survive from the sample tournament.
    EXPECT_EQ(tournament.sport, "foosball");
}

TEST(TournamentChanges, AnotherTournamentsIdFails) {
    SampleDatabase sample;
    EXPECT_EQ(testing::notFoundText([&sample] {
                  sample.apply(changes::updateTournament(TournamentId("t2"), Json{{"name", "x"}}));
              }),
              "Tournament not found (t1)");
}

}  // namespace
}  // namespace qor
