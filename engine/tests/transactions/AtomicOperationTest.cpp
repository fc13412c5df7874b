/*
 * Checks that a group of writes either stays whole or leaves no trace, both when it runs straight
 * through and when it waits on a promise. The tests start from a settled tournament with open
 * matches and an unpaid entry fee, run an operation through the writer or directly through the
 * handler, and let it succeed or throw. They then look at the stored records, the announcements of
 * the collections, the handler's change log and declared name, and the transactions collected in
 * bed.cut. The tests move the scheduler's time themselves, so they decide when a batch window may
 * run out.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Promise.h"
#include "engine/json/JsonText.h"
#include "engine/store/NotFoundError.h"
#include "engine/testing/StoreFixtures.h"
#include "engine/tests/writer/WriterTestBed.h"

namespace qor {
namespace {

using Texts = std::vector<std::string>;
using testing::kindsOf;
using testing::kTestTournament;

const EntryId kPlayer("p1");

class AtomicOperationTest : public ::testing::Test {
protected:
    void SetUp() override {
        bed.storeTournament();
        structure = bed.addStructure();
        matches =
            bed.writer.addMatches(kTestTournament, structure.stage.id, structure.group.id, structure.round.id, 0,
                                  {testing::matchFields("m1", "p1", "p2"), testing::matchFields("m2", "p3", "p4")});
        // Gives p1 a stored, unpaid record, so that storedPayment() finds one and a later change
        // to paid has an earlier value to return to.
        bed.writer.markDisciplinesAsPaid(kTestTournament, kPlayer, {paid(structure.discipline.id, false)});
        // Without this the fixture's own writes would still be in the batch and be cut together
        // with those of a test. The tests count on an empty change log and an empty bed.cut from
        // here on.
        bed.settle();
    }

    static PaymentFlag paid(const DisciplineId& disciplineId, bool isPaid) {
        PaymentFlag flag;
        flag.disciplineId = disciplineId;
        flag.paid = isPaid;
        return flag;
    }

    // A payment whose second flag names no discipline: the first is stored before
    // the second fails.
    void payWithUnknownDiscipline() {
        // The order of the flags matters: with dX first, the call would fail before anything was
        // stored and there would be nothing to undo.
        bed.writer.markDisciplinesAsPaid(kTestTournament, kPlayer,
                                         {paid(structure.discipline.id, true), paid(DisciplineId("dX"), true)});
    }

    // Needs the record that SetUp() stores, because the result of the lookup is dereferenced at
    // once. The whole record is returned as JSON so that a comparison covers its other members as
    // well as the flag.
    Json storedPayment() const {
        return bed.database.entryFeePayments.findByPlayerAndDiscipline(kPlayer, structure.discipline.id)->toJson();
    }

    testing::WriterTestBed bed;
    testing::Structure structure;
    std::vector<Match> matches;
};

TEST_F(AtomicOperationTest, AFailedOperationLeavesNoChangeAndAnnouncesTheRestoredRecord) {
    const Json before = storedPayment();
    testing::Announcements<EntryFeePayment> announced(bed.database.entryFeePayments.changes);

    EXPECT_THROW(payWithUnknownDiscipline(), store::NotFoundError);

    EXPECT_EQ(toJsonText(storedPayment()), toJsonText(before));
    // Listeners have already seen the record as paid when the second flag fails, so they must be
    // told again. The first announcement carries the paid record and the last one the restored
    // record; the lower bound leaves room for others in between.
    ASSERT_GE(announced.values().size(), 2u);
    EXPECT_TRUE(announced.values().front().paid);
    EXPECT_EQ(toJsonText(announced.values().back().toJson()), toJsonText(before));
    EXPECT_TRUE(bed.handler.changeLog().empty());
    // The undone write must not leave its batch timer running. Moving on by 1000 ms, ten times the
    // window of 100 ms, shows that no late cut follows either.
    EXPECT_EQ(bed.scheduler.pendingTimers(), 0u);
    bed.scheduler.advanceBy(1000);
    EXPECT_TRUE(bed.cut.empty());
}

TEST_F(AtomicOperationTest, RecordsAnnouncedByIdAreAnnouncedAgainWhenRestored) {
    testing::Announcements<MatchId> announced(bed.database.matches.changes);
    // The first state is valid and the second is not a known one, so the call as a whole throws.
    // This collection announces ids without the record, so a listener that has looked up the
    // planned m1 learns of the return to Open only if the id m1 comes once more.
    const std::vector<Json> partials = {{{"_id", "m1"}, {"state", "planned"}}, {{"_id", "m2"}, {"state", "nonsense"}}};

    EXPECT_ANY_THROW(bed.writer.updateMatches(partials));

    EXPECT_EQ(bed.database.matches.findById(MatchId("m1"))->state, MatchState::Open);
    ASSERT_FALSE(announced.values().empty());
    EXPECT_EQ(announced.values().back(), MatchId("m1"));
    EXPECT_TRUE(bed.handler.changeLog().empty());
}

TEST_F(AtomicOperationTest, EarlierOperationsOfTheBatchSurviveALaterFailure) {
    bed.handler.prepareTransaction("SETUP");
    bed.writer.updateMatch(MatchId("m1"), {{"state", "planned"}});
    // After 40 ms the window of 100 ms is still open, so m1 waits in the same batch when the
    // payment fails. The 100 ms that follow reach 140 ms, which is enough for the cut whether or
    // not the failed operation restarted the window.
    bed.scheduler.advanceBy(40);
    EXPECT_THROW(payWithUnknownDiscipline(), store::NotFoundError);
    bed.scheduler.advanceBy(100);
    ASSERT_EQ(bed.cut.size(), 1u);
    EXPECT_EQ(bed.cut[0].name, "SETUP");
    EXPECT_EQ(kindsOf(bed.cut[0]), Texts{"UPDATE_MATCH"});
    EXPECT_EQ(bed.database.matches.findById(MatchId("m1"))->state, MatchState::Planned);
}

TEST_F(AtomicOperationTest, AFailedOperationGivesBackTheNameItDeclared) {
    bed.handler.prepareTransaction("EARLIER");
    bed.writer.updateMatch(MatchId("m1"), {{"state", "planned"}});
    // Declares a name, changes m2 and then throws, so that both the name and the change have to be
    // taken back.
    const auto failing = [this](const std::string& name) {
        bed.handler.runAtomically([&] {
            bed.handler.prepareTransaction(name);
            bed.writer.updateMatch(MatchId("m2"), {{"state", "planned"}});
            throw std::runtime_error("draw failed");
        });
    };
    // A name declared while another one stands has no effect, so EARLIER must still be there after
    // the failure, along with the change to m1 that belongs to it.
    EXPECT_THROW(failing("IGNORED_AS_SECOND"), std::runtime_error);
    EXPECT_EQ(bed.handler.declaredName(), "EARLIER");
    // The cut uses up EARLIER and empties the batch. In the second round DRAW is therefore the
    // first name declared, and it has to disappear again with the operation.
    bed.handler.createTransaction();

    EXPECT_THROW(failing("DRAW"), std::runtime_error);
    EXPECT_FALSE(bed.handler.declaredName().has_value());
    EXPECT_EQ(bed.scheduler.pendingTimers(), 0u);
    EXPECT_EQ(bed.database.matches.findById(MatchId("m2"))->state, MatchState::Open);
    // Shows that nothing of DRAW lingers: with no declared name, the transaction takes the kind of
    // its change as its name.
    bed.writer.updateMatch(MatchId("m2"), {{"state", "running"}});
    const auto transaction = bed.handler.createTransaction();
    ASSERT_TRUE(transaction.has_value());
    EXPECT_EQ(transaction->name, "UPDATE_MATCH");
    EXPECT_EQ(bed.cut.size(), 2u);
    EXPECT_EQ(bed.cut[0].name, "EARLIER");
    EXPECT_EQ(kindsOf(bed.cut[0]), Texts{"UPDATE_MATCH"});
}

TEST_F(AtomicOperationTest, AnInnerFailureCaughtByItsCallerUndoesOnlyItsOwnChanges) {
    bed.handler.runAtomically([&] {
        bed.writer.updateMatch(MatchId("m1"), {{"state", "planned"}});
        // The catch has to sit inside the outer operation. If the exception left the outer lambda,
        // the change to m1 would be undone too; caught here, it takes back only the payment, and
        // the outer operation goes on to m2.
        try {
            payWithUnknownDiscipline();
        } catch (const store::NotFoundError&) {
        }
        bed.writer.updateMatch(MatchId("m2"), {{"state", "planned"}});
    });
    EXPECT_FALSE(bed.database.entryFeePayments.findByPlayerAndDiscipline(kPlayer, structure.discipline.id)->paid);
    EXPECT_EQ(bed.loggedKinds(), (Texts{"UPDATE_MATCH", "UPDATE_MATCH"}));
    EXPECT_EQ(bed.database.matches.findById(MatchId("m2"))->state, MatchState::Planned);
}

TEST_F(AtomicOperationTest, AnOuterFailureUndoesTheInnerOperationsToo) {
    const std::string before = toJsonText(bed.database.tournaments.findById(kTestTournament).toJson());
    testing::Announcements<TournamentId> announced(bed.database.tournaments.changes);
    EXPECT_THROW(bed.handler.runAtomically([&] {
        bed.writer.updateTournament(kTestTournament, {{"name", "Renamed"}});
        bed.writer.updateMatch(MatchId("m1"), {{"state", "planned"}});
        throw std::runtime_error("later step failed");
    }),
                 std::runtime_error);
    EXPECT_EQ(toJsonText(bed.database.tournaments.findById(kTestTournament).toJson()), before);
    // Exactly one announcement for the new name and one for the restored record. The inner update
    // had already succeeded, so its undoing comes from the failure of the outer operation.
    EXPECT_EQ(announced.values().size(), 2u);
    EXPECT_EQ(bed.database.matches.findById(MatchId("m1"))->state, MatchState::Open);
    EXPECT_TRUE(bed.handler.changeLog().empty());
}

TEST_F(AtomicOperationTest, ASucceedingOperationGivesItsResult) {
    // The value returned by the lambda comes out of runAtomically() unchanged, and the added round
    // stays in the log.
    const int order = bed.handler.runAtomically([&] {
        return bed.writer.addRound(kTestTournament, structure.stage.id, structure.group.id, 0, testing::roundFields(1))
            .order;
    });
    EXPECT_EQ(order, 1);
    EXPECT_EQ(bed.loggedKinds(), Texts{"ADD_ROUND"});
}


// An operation that waits: it changes m1, waits 500 ms, changes m2 and then
// succeeds or fails.
class AsyncAtomicOperationTest : public AtomicOperationTest {
protected:
    Promise<void> waitingOperation(bool fails) {
        return bed.handler.runAtomicallyAsync([this, fails] {
            bed.handler.prepareTransaction("DRAW");
            bed.writer.updateMatch(MatchId("m1"), {{"state", "planned"}});
            auto pending = Promise<void>::pending(bed.scheduler);
            Resolver<void> resolver = pending.second;
            // The resolver is captured by value because the timer fires long after this lambda has
            // returned and its locals are gone.
            bed.scheduler.setTimeout([resolver] { resolver.resolve(); }, 500);
            return pending.first.then([this, fails] {
                bed.writer.updateMatch(MatchId("m2"), {{"state", "planned"}});
                // Thrown only after m2 has changed, so the undo must reach changes on both sides
                // of the wait. The exception rejects the promise that then() returned.
                if (fails) throw std::runtime_error("draw failed");
            });
        });
    }

    MatchState state(const char* id) const { return bed.database.matches.findById(MatchId(id))->state; }
};

TEST_F(AsyncAtomicOperationTest, TheBatchWindowDoesNotCutWhileTheOperationWaits) {
    Promise<void> done = waitingOperation(false);
    // At 300 ms the window of m1 would have run out long ago, but the operation waits until 500
    // ms. A cut here would tear its two changes apart. The next 1000 ms cover the end of the wait
    // and the window after it.
    bed.scheduler.advanceBy(300);
    EXPECT_TRUE(bed.cut.empty());
    bed.scheduler.advanceBy(1000);
    ASSERT_TRUE(done.isFulfilled());
    ASSERT_EQ(bed.cut.size(), 1u);
    EXPECT_EQ(bed.cut[0].name, "DRAW");
    EXPECT_EQ(kindsOf(bed.cut[0]), (Texts{"UPDATE_MATCH", "UPDATE_MATCH"}));
}

TEST_F(AsyncAtomicOperationTest, AFailureAfterWaitingUndoesEveryChangeOfTheOperation) {
    bed.handler.prepareTransaction("EARLIER");
    bed.writer.updateMatch(MatchId("m2"), {{"state", "running"}});
    Promise<void> done = waitingOperation(true);
    bed.scheduler.advanceBy(2000);
    ASSERT_TRUE(done.isRejected());
    EXPECT_EQ(state("m1"), MatchState::Open);
    // The undo returns m2 to the value it had when the operation began, which is Running and not
    // the Open of the fixture. The earlier change is then cut alone under its own name.
    EXPECT_EQ(state("m2"), MatchState::Running);
    ASSERT_EQ(bed.cut.size(), 1u);
    EXPECT_EQ(bed.cut[0].name, "EARLIER");
    EXPECT_EQ(kindsOf(bed.cut[0]), Texts{"UPDATE_MATCH"});
}

TEST_F(AsyncAtomicOperationTest, AnExplicitCutTakesOnlyTheChangesBeforeTheOperation) {
    bed.handler.prepareTransaction("EARLIER");
    bed.writer.updateMatch(MatchId("m2"), {{"state", "running"}});
    Promise<void> done = waitingOperation(false);
    bed.scheduler.advanceBy(100);
    // The operation is waiting at 100 ms with m1 already changed. The cut leaves that change out,
    // since the operation may still fail and a cut transaction has already been handed out.
    const auto early = bed.handler.createTransaction();
    ASSERT_TRUE(early.has_value());
    EXPECT_EQ(early->name, "EARLIER");
    EXPECT_EQ(kindsOf(*early), Texts{"UPDATE_MATCH"});
    bed.scheduler.advanceBy(2000);
    ASSERT_TRUE(done.isFulfilled());
    ASSERT_EQ(bed.cut.size(), 2u);
    // DRAW was declared while EARLIER still stood, yet it names the second transaction, because
    // EARLIER went with the first.
    EXPECT_EQ(bed.cut[1].name, "DRAW");
    EXPECT_EQ(kindsOf(bed.cut[1]), (Texts{"UPDATE_MATCH", "UPDATE_MATCH"}));
}

TEST_F(AsyncAtomicOperationTest, AFailureAfterAnExplicitCutUndoesOnlyTheOperation) {
    bed.writer.updateMatch(MatchId("m2"), {{"state", "running"}});
    Promise<void> done = waitingOperation(true);
    // Takes the earlier change to m2 out of the log while the operation still waits. The later
    // failure must then empty what is left of the log without touching m2, whose change is already
    // part of a transaction.
    bed.handler.createTransaction();
    bed.scheduler.advanceBy(2000);
    ASSERT_TRUE(done.isRejected());
    EXPECT_EQ(state("m1"), MatchState::Open);
    EXPECT_EQ(state("m2"), MatchState::Running);
    EXPECT_TRUE(bed.handler.changeLog().empty());
    EXPECT_FALSE(bed.handler.declaredName().has_value());
    ASSERT_EQ(bed.cut.size(), 1u);
}

TEST_F(AsyncAtomicOperationTest, AnOperationThatThrowsAtOnceChangesNothing) {
    // The return type is written out because the body only throws; it would otherwise be deduced
    // as void. The exception must reach the caller as a rejected promise and not as a throw from
    // runAtomicallyAsync().
    Promise<void> done = bed.handler.runAtomicallyAsync([this]() -> Promise<void> {
        bed.writer.updateMatch(MatchId("m1"), {{"state", "planned"}});
        throw std::runtime_error("refused");
    });
    bed.scheduler.runUntilIdle();
    ASSERT_TRUE(done.isRejected());
    EXPECT_EQ(state("m1"), MatchState::Open);
    EXPECT_TRUE(bed.handler.changeLog().empty());
}

}  // namespace
}  // namespace qor
