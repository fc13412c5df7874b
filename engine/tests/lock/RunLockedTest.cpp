/*
 * Tests the helpers that wrap an operation in a lock: acquire the key, run the operation, wait for
 * its promise, release, pass the outcome on. runLocked is given the lock and the key, while
 * lockedByTournament finds both through the object it is called with. The fake scheduler lets the
 * tests stop between these steps and reach the 5000 ms waiting limit without delay. Several tests
 * finish by checking hasKey, because a key left behind would block later operations.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/lock/LockedByTournament.h"
#include "engine/lock/RunLocked.h"
#include "engine/testing/FakeScheduler.h"

namespace qor {
namespace {

using testing::FakeScheduler;

class RunLockedTest : public ::testing::Test {
protected:
    FakeScheduler scheduler{0};
    ResourceLock lock{scheduler};
};

TEST_F(RunLockedTest, GivesBackTheOutcomeAndReleases) {
    auto value = runLocked(lock, "t1", [&] {
        // Checked inside the operation, because the key is held just for as long as the operation
        // lasts.
        EXPECT_TRUE(lock.hasKey("t1"));
        return Promise<int>::resolved(scheduler, 42);
    });
    EXPECT_EQ(testing::await(scheduler, value), 42);
    EXPECT_FALSE(lock.hasKey("t1"));

    // A void operation gives no value to compare, so the flag proves that it ran.
    bool ran = false;
    auto nothing = runLocked(lock, "t1", [&] {
        ran = true;
        return Promise<void>::resolved(scheduler);
    });
    testing::await(scheduler, nothing);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(lock.hasKey("t1"));
}

TEST_F(RunLockedTest, OperationsOnOneKeyRunOneAfterAnotherInRequestOrder) {
    std::vector<std::string> events;
    // Gives a promise together with the handle that settles it, so the test decides when the first
    // operation ends.
    auto [firstDone, finishFirst] = Promise<void>::pending(scheduler);
    // The init capture copies the promise, since structured bindings can't be captured by a lambda
    // before C++20.
    auto first = runLocked(lock, "t1", [&, firstDone = firstDone] {
        events.push_back("start 1");
        return firstDone.then([&] { events.push_back("end 1"); });
    });
    auto second = runLocked(lock, "t1", [&] {
        events.push_back("start 2");
        return Promise<void>::resolved(scheduler);
    });
    scheduler.runUntilIdle();
    // The first operation's function has returned, but its promise is still pending. The key is
    // kept until that promise settles, so the second operation has not started.
    EXPECT_EQ(events, std::vector<std::string>{"start 1"});
    finishFirst.resolve();
    testing::await(scheduler, second);
    EXPECT_EQ(events, (std::vector<std::string>{"start 1", "end 1", "start 2"}));
    EXPECT_TRUE(first.isFulfilled());
}

// An operation can fail in two ways: by returning a rejected promise, or by throwing before it
// returns one. Both queue ahead of a third operation on the same key, which would time out if
// either failure kept the lock.
TEST_F(RunLockedTest, AFailingOperationStillReleasesAndPassesItsErrorOn) {
    auto rejected = runLocked(lock, "t1", [&] {
        return Promise<int>::rejected(scheduler, std::make_exception_ptr(std::runtime_error("Stage not found")));
    });
    // The return type is spelled out because a body that just throws would be deduced as void.
    auto thrown = runLocked(lock, "t1", []() -> Promise<void> { throw std::runtime_error("Group not found"); });
    auto after = runLocked(lock, "t1", [&] { return Promise<int>::resolved(scheduler, 1); });

    scheduler.runUntilIdle();
    try {
        testing::await(scheduler, rejected);
        // Reached if await returns normally, which would mean the error was lost on the way.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Stage not found");
    }
    EXPECT_THROW(testing::await(scheduler, thrown), std::runtime_error);
    EXPECT_EQ(testing::await(scheduler, after), 1);
    EXPECT_FALSE(lock.hasKey("t1"));
}

TEST_F(RunLockedTest, OnLockTimeoutTheOperationNeverRunsAndTheHolderKeepsTheKey) {
    auto holder = lock.acquireLock("t1");
    bool ran = false;
    auto waiting = runLocked(lock, "t1", [&] {
        ran = true;
        return Promise<void>::resolved(scheduler);
    });
    scheduler.advanceBy(4999);
    EXPECT_TRUE(waiting.isPending());
    scheduler.advanceBy(1);
    EXPECT_THROW(testing::await(scheduler, waiting), LockTimeoutError);
    EXPECT_FALSE(ran);
    // The operation that timed out never got the key, so its clean-up must not release the key of
    // the present holder.
    EXPECT_TRUE(lock.hasKey("t1"));
    // Awaits the holder's release function and calls it at once.
    testing::await(scheduler, holder)();
    EXPECT_FALSE(lock.hasKey("t1"));
}

// The shape of an engine object whose operations lock their tournament.
struct TournamentOperations {
    // lockedByTournament works on an object like this one, which offers its tournamentId and,
    // through resourceLock(), its lock. The key is the text of the id.
    TournamentId tournamentId;
    ResourceLock& lock;
    Scheduler& scheduler;

    ResourceLock& resourceLock() { return lock; }

    Promise<std::string> rename(std::string name) {
        // The operation may run after rename has returned, so the name is copied into it. It also
        // captures this, so the object must outlive the promise.
        return lockedByTournament(*this, [this, name] {
            heldDuringOperation = lock.hasKey(tournamentId.str());
            return Promise<std::string>::resolved(scheduler, name);
        });
    }

    // Calls another locking operation of the same tournament while holding it.
    Promise<std::string> renameTwice(std::string name) {
        // The outer call holds the key until the inner promise settles, and the inner call waits
        // for that key. Only the inner timeout ends this.
        return lockedByTournament(*this, [this, name] { return rename(name); });
    }

    // Starts as false, so the test also fails if the operation never ran.
    bool heldDuringOperation = false;
};

TEST_F(RunLockedTest, LockedByTournamentLocksTheTournamentIdText) {
    TournamentOperations operations{asTournamentId("qor:t1"), lock, scheduler};
    EXPECT_EQ(testing::await(scheduler, operations.rename("Open")), "Open");
    EXPECT_TRUE(operations.heldDuringOperation);
    EXPECT_FALSE(lock.hasKey("qor:t1"));

    // Taking the same key by its plain text blocks the operation, which proves that both use the
    // identical string.
    auto holder = lock.acquireLock("qor:t1");
    auto waiting = operations.rename("Late");
    scheduler.advanceBy(4999);
    EXPECT_TRUE(waiting.isPending());
    scheduler.advanceBy(1);
    EXPECT_THROW(testing::await(scheduler, waiting), LockTimeoutError);
    testing::await(scheduler, holder)();
}

TEST_F(RunLockedTest, LockedByTournamentIsNotReentrant) {
    TournamentOperations operations{asTournamentId("qor:t1"), lock, scheduler};
    auto nested = operations.renameTwice("Open");
    // The outer operation starts and its inner call queues. After 5000 ms the inner request is
    // rejected, the outer promise takes over that error, and the key is released on that path too.
    scheduler.advanceBy(5000);
    EXPECT_THROW(testing::await(scheduler, nested), LockTimeoutError);
    EXPECT_FALSE(lock.hasKey("qor:t1"));
}

}  // namespace
}  // namespace qor
