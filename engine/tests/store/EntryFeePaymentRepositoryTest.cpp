/*
 * Checks how entry fee payments are stored, one per player and discipline, and what is announced
 * when they are saved, moved to another player or removed. The record id is built from the two
 * ids, so saving a payment again replaces it, and a change of player needs a new record. The
 * recorder is cleared after the set-up and thus holds only what a test itself caused.
 */
#include <gtest/gtest.h>

#include "engine/store/DocumentStore.h"
#include "engine/store/repositories/EntryFeePaymentRepository.h"
#include "engine/testing/StoreExpectations.h"
#include "engine/testing/StoreFixtures.h"

namespace qor {
namespace {

using testing::Announcements;
using testing::recordIdTexts;
using Texts = std::vector<std::string>;

EntryFeePayment payment(const std::string& player, const std::string& discipline, bool paid) {
    EntryFeePayment payment;
    payment.playerId = EntryId(player);
    payment.disciplineId = DisciplineId(discipline);
    // Must come after both ids are set, because the record id is derived from them: "p1" and "d1"
    // give "p1_d1".
    payment.id = EntryFeePaymentRepository::createId(payment.playerId, payment.disciplineId);
    payment.tournamentId = TournamentId("t1");
    payment.paid = paid;
    return payment;
}

class EntryFeePaymentRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        payments.saveAll({payment("p1", "d1", true), payment("p1", "d2", false), payment("p2", "d1", true)});
        announced.clear();
    }

    store::DocumentStore store{"t1.db"};
    EntryFeePaymentRepository payments{store, true};
    Announcements<EntryFeePayment> announced{payments.changes};
};

TEST_F(EntryFeePaymentRepositoryTest, OneRecordPerPlayerAndDiscipline) {
    EXPECT_EQ(EntryFeePaymentRepository::createId(EntryId("p1"), DisciplineId("d2")), "p1_d2");
    // p1_d2 was saved as unpaid in the set-up; saving it again overwrites that record, so three
    // payments remain and one is announced.
    payments.saveAll({payment("p1", "d2", true)});
    EXPECT_TRUE(payments.findByPlayerAndDiscipline(EntryId("p1"), DisciplineId("d2"))->paid);
    EXPECT_EQ(recordIdTexts(payments.findByTournament(TournamentId("t1"))), (Texts{"p1_d1", "p1_d2", "p2_d1"}));
    EXPECT_EQ(recordIdTexts(payments.findByPlayerId(TournamentId("t1"), EntryId("p1"))), (Texts{"p1_d1", "p1_d2"}));
    EXPECT_EQ(recordIdTexts(announced.values()), (Texts{"p1_d2"}));
}

TEST_F(EntryFeePaymentRepositoryTest, ReplacingAPlayerRebuildsThePaymentsId) {
    // The player is part of the record id, so the payment is removed and inserted under "p3_d1"
    // with its paid state carried over. The payment of p1 for d2 is not touched.
    payments.replaceEntryInDiscipline(DisciplineId("d1"), EntryId("p1"), EntryId("p3"));

    const auto moved = payments.findByPlayerAndDiscipline(EntryId("p3"), DisciplineId("d1"));
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->id, "p3_d1");
    EXPECT_TRUE(moved->paid);
    EXPECT_FALSE(payments.findByPlayerAndDiscipline(EntryId("p1"), DisciplineId("d1")));
    EXPECT_TRUE(payments.findByPlayerAndDiscipline(EntryId("p1"), DisciplineId("d2")));
    // The removal is announced with the old record, the insertion with the new one.
    EXPECT_EQ(recordIdTexts(announced.values()), (Texts{"p1_d1", "p3_d1"}));
}

TEST_F(EntryFeePaymentRepositoryTest, RemoveByDisciplineIdAnnouncesEachPayment) {
    // Takes the payments of both players for d1, one announcement each, and leaves p1_d2.
    payments.removeByDisciplineId(DisciplineId("d1"));
    EXPECT_EQ(recordIdTexts(announced.values()), (Texts{"p1_d1", "p2_d1"}));
    EXPECT_EQ(recordIdTexts(payments.findByTournament(TournamentId("t1"))), (Texts{"p1_d2"}));
}

}  // namespace
}  // namespace qor
