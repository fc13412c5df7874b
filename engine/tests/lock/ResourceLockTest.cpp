/*
 * Drives ResourceLock with a FakeScheduler, so queue hand-over and timeouts happen when a test
 * runs or advances the scheduler and no real time passes. acquireLock returns a promise that is
 * fulfilled with a release function once the key is free, and calling that function passes the key
 * to the next waiter. The tests therefore repeat one cycle: ask, run or advance, look at the
 * promise, release. hasKey shows from outside whether a key still has a holder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lock/ResourceLock.h"
#include "engine/testing/FakeScheduler.h"

namespace qor {
namespace {

using testing::FakeScheduler;

class ResourceLockTest : public ::testing::Test {
protected:
    // The release function of an acquisition that must already have succeeded.
    ReleaseFunction granted(const Promise<ReleaseFunction>& acquisition) {
        return testing::await(scheduler, acquisition);
    }

    // Runs the outstanding tasks first, then rethrows the stored error, since an exception_ptr
    // can't be read directly. The acquisition must be rejected by then, because rethrow_exception
    // needs a non-null pointer. An error of another type becomes a text of its own, so the
    // comparison fails readably and nothing escapes the test.
    std::string timeoutMessage(const Promise<ReleaseFunction>& acquisition) {
        scheduler.runUntilIdle();
        try {
            std::rethrow_exception(acquisition.error());
        } catch (const LockTimeoutError& e) {
            return e.what();
        } catch (...) {
            return "not a LockTimeoutError";
        }
    }

    // The scheduler is declared before the lock that is built on it, so it is constructed first
    // and destroyed last.
    FakeScheduler scheduler{0};
    ResourceLock lock{scheduler};
};

TEST_F(ResourceLockTest, WaitersAreServedInTheOrderTheyAsked) {
    auto releaseHolder = granted(lock.acquireLock("t1"));
    std::vector<std::string> order;
    std::vector<ReleaseFunction> releases;
    // The name is captured by value because the callback runs after its loop turn has ended; the
    // two vectors outlive all the callbacks and can be captured by reference.
    for (const std::string name : {"first", "second", "third"}) {
        (void)lock.acquireLock("t1").then([&order, &releases, name](const ReleaseFunction& release) {
            order.push_back(name);
            releases.push_back(release);
        });
    }
    scheduler.runUntilIdle();
    EXPECT_TRUE(order.empty());

    releaseHolder();
    // Each round may serve exactly one more waiter. If one release let two in, the size would be 2
    // in the first round. The ASSERT also keeps back() from being called on an empty vector, and
    // back() is the release function of the waiter just served.
    for (std::size_t served = 1; served <= 3; ++served) {
        scheduler.runUntilIdle();
        ASSERT_EQ(order.size(), served);
        releases.back()();
    }
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_FALSE(lock.hasKey("t1"));
}

TEST_F(ResourceLockTest, ATimedOutWaiterLeavesTheQueueAndTheNextStillGetsTheLock) {
    auto releaseHolder = granted(lock.acquireLock("t1"));
    auto impatient = lock.acquireLock("t1", 100);
    auto patient = lock.acquireLock("t1", 1000);

    // Both sides of the 100 ms limit are checked: still pending at 99, rejected at 100.
    scheduler.advanceBy(99);
    EXPECT_TRUE(impatient.isPending());
    scheduler.advanceBy(1);
    EXPECT_TRUE(impatient.isRejected());
    EXPECT_EQ(timeoutMessage(impatient), "Timeout waiting for lock on resource t1");
    EXPECT_TRUE(lock.hasKey("t1"));
    EXPECT_TRUE(patient.isPending());

    // The release has to pass over the waiter that gave up; handing the key to it would leave the
    // patient one waiting until its own timeout.
    releaseHolder();
    auto releasePatient = granted(patient);
    EXPECT_EQ(scheduler.pendingTimers(), 0u);  // its timer stopped when it got the lock
    // Goes far past the patient waiter's 1000 ms, to show that a granted lock is not rejected
    // afterwards.
    scheduler.advanceBy(5000);
    EXPECT_TRUE(patient.isFulfilled());
    releasePatient();
    EXPECT_FALSE(lock.hasKey("t1"));
}

TEST_F(ResourceLockTest, DefaultTimeoutIsTenSeconds) {
    auto releaseHolder = granted(lock.acquireLock("t1"));
    auto waiter = lock.acquireLock("t1");
    scheduler.advanceBy(9999);
    EXPECT_TRUE(waiter.isPending());
    scheduler.advanceBy(1);
    EXPECT_TRUE(waiter.isRejected());
}

TEST_F(ResourceLockTest, TheKeyExistsOnlyWhileHeldOrWaitedFor) {
    EXPECT_FALSE(lock.hasKey("t1"));
    auto release = granted(lock.acquireLock("t1"));
    EXPECT_TRUE(lock.hasKey("t1"));
    release();
    EXPECT_FALSE(lock.hasKey("t1"));
    // Releasing a key that nobody holds changes nothing and must not create an entry for it, which
    // the hasKey check below would reveal.
    lock.releaseLock("t1");
    lock.releaseLock("never-locked");
    EXPECT_FALSE(lock.hasKey("never-locked"));
}

// releaseLock frees whoever holds the key at that moment, without a release function. The first
// call ends the first acquisition and lets the second in, so the second call is needed to empty
// the key.
TEST_F(ResourceLockTest, ReleaseLockByKeyHandsTheKeyOn) {
    auto first = lock.acquireLock("t1");
    auto second = lock.acquireLock("t1");
    granted(first);
    lock.releaseLock("t1");
    granted(second);
    lock.releaseLock("t1");
    EXPECT_FALSE(lock.hasKey("t1"));
}

// A release function belongs to one acquisition, not to the key. Calling it again, even much
// later, must leave the current holder alone.
TEST_F(ResourceLockTest, ASecondReleaseNeverFreesALaterHolder) {
    auto releaseFirst = granted(lock.acquireLock("t1"));
    auto second = lock.acquireLock("t1");
    releaseFirst();
    auto releaseSecond = granted(second);

    releaseFirst();  // the key now belongs to the second holder
    auto third = lock.acquireLock("t1");
    scheduler.runUntilIdle();
    EXPECT_TRUE(third.isPending());

    releaseSecond();
    auto releaseThird = granted(third);
    releaseThird();
    releaseThird();
    EXPECT_FALSE(lock.hasKey("t1"));

    // By now the key's entry has been removed and made anew. Functions from its earlier life must
    // still have no effect, so an acquisition can't be recognised by something that starts over
    // with each new entry.
    auto releaseFourth = granted(lock.acquireLock("t1"));
    releaseFirst();
    releaseThird();
    auto fifth = lock.acquireLock("t1");
    scheduler.runUntilIdle();
    EXPECT_TRUE(fifth.isPending());
    releaseFourth();
    granted(fifth);
}

TEST_F(ResourceLockTest, AHolderAskingAgainWaitsForItselfAndTimesOut) {
    auto release = granted(lock.acquireLock("t1"));
    // The lock does not know who is asking, so the holder queues behind itself. The timeout ends
    // just the second request, and the key stays held until the first release.
    auto again = lock.acquireLock("t1", 5000);
    scheduler.advanceBy(5000);
    EXPECT_EQ(timeoutMessage(again), "Timeout waiting for lock on resource t1");
    EXPECT_TRUE(lock.hasKey("t1"));
    release();
    EXPECT_FALSE(lock.hasKey("t1"));
}

TEST_F(ResourceLockTest, DifferentKeysDoNotWaitForEachOther) {
    auto releaseOne = granted(lock.acquireLock("t1"));
    auto other = lock.acquireLock("t2", 1);
    // The clock does not move here, so the second key must be granted at once and not merely
    // within its 1 ms limit.
    scheduler.runUntilIdle();
    EXPECT_TRUE(other.isFulfilled());
    EXPECT_TRUE(lock.hasKey("t1"));
    EXPECT_TRUE(lock.hasKey("t2"));
    releaseOne();
    EXPECT_TRUE(lock.hasKey("t2"));
}

TEST_F(ResourceLockTest, ReleaseFunctionsOutlivingTheLockDoNothing) {
    FakeScheduler local{0};
    ReleaseFunction release;
    // The variable needs a promise to start with; the waiter from the inner block replaces this
    // placeholder.
    Promise<ReleaseFunction> waiter = Promise<ReleaseFunction>::pending(local).first;
    {
        ResourceLock shortLived(local);
        release = testing::await(local, shortLived.acquireLock("t1"));
        waiter = shortLived.acquireLock("t1", 100);
    }
    // The lock is already destroyed, so the function has to notice that without touching it. The
    // clock then passes the waiter's 100 ms limit, and the waiter stays pending: it is neither
    // granted nor rejected once its lock is gone.
    release();
    local.advanceBy(200);
    EXPECT_TRUE(waiter.isPending());
}

}  // namespace
}  // namespace qor
