/*
 * Runs promises and timers on a fake scheduler, so nothing depends on real time. A promise is
 * settled through a resolver or by its creating function; continuations wait until the scheduler
 * is pumped, by runUntilIdle or by await, which hands back the value or throws the rejection.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Promise.h"
#include "engine/testing/FakeScheduler.h"

namespace qor {
namespace {

using testing::FakeScheduler;

TEST(Promise, ContinuationsRunLaterInOrderNotWhileSettling) {
    FakeScheduler scheduler;
    auto [promise, resolver] = Promise<int>::pending(scheduler);
    std::vector<std::string> seen;
    auto doubled = promise.then([&](int v) {
        seen.push_back("first " + std::to_string(v));
        return v * 2;
    });
    auto text = doubled.then([&](int v) {
        seen.push_back("second " + std::to_string(v));
        return std::to_string(v);
    });
    resolver.resolve(21);
    // Settling has only queued the continuation; running it inside resolve would already have
    // recorded "first 21".
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(testing::await(scheduler, text), "42");
    EXPECT_EQ(seen, (std::vector<std::string>{"first 21", "second 42"}));
}

TEST(Promise, ThenWaitsForAReturnedPromise) {
    FakeScheduler scheduler;
    auto [inner, innerResolver] = Promise<std::string>::pending(scheduler);
    auto outer = Promise<void>::resolved(scheduler).then([inner = inner]() { return inner; });
    scheduler.runUntilIdle();
    // The continuation has run by now, but outer follows the promise it returned, and nothing has
    // settled that one yet.
    EXPECT_TRUE(outer.isPending());
    innerResolver.resolve("done");
    EXPECT_EQ(testing::await(scheduler, outer), "done");
}

TEST(Promise, RejectionSkipsThenReachesCatchAndFinallyRuns) {
    FakeScheduler scheduler;
    bool thenRan = false;
    bool finallyRan = false;
    // The throw becomes a rejection that skips the then, passes through the finally and is turned
    // into a value by the catch: "boom" has four characters, so the result is 7.
    auto result = Promise<int>::create(scheduler, [](const Resolver<int>&) { throw std::runtime_error("boom"); })
                      .then([&](int v) {
                          thenRan = true;
                          return v;
                      })
                      .finally([&] { finallyRan = true; })
                      .catchError([](std::exception_ptr error) {
                          try {
                              std::rethrow_exception(error);
                          } catch (const std::runtime_error& e) {
                              return std::string(e.what()).size() == 4 ? 7 : 0;
                          }
                      });
    EXPECT_EQ(testing::await(scheduler, result), 7);
    EXPECT_FALSE(thenRan);
    EXPECT_TRUE(finallyRan);
}

TEST(Promise, SecondSettlementIsIgnoredAndAThrowingContinuationRejects) {
    FakeScheduler scheduler;
    auto [promise, resolver] = Promise<int>::pending(scheduler);
    resolver.resolve(1);
    resolver.resolve(2);
    resolver.rejectWith(std::runtime_error("late"));
    // The return type is spelled out because a body that only throws would deduce void.
    auto failed = promise.then([](int) -> int { throw std::runtime_error("inside"); });
    EXPECT_EQ(testing::await(scheduler, promise), 1);
    EXPECT_THROW(testing::await(scheduler, failed), std::runtime_error);
}

TEST(FakeScheduler, TimersFireInDueOrderAndClearedOnesNever) {
    FakeScheduler scheduler(0);
    std::vector<int> fired;
    scheduler.setTimeout([&] { fired.push_back(2); }, 20);
    auto cleared = scheduler.setTimeout([&] { fired.push_back(99); }, 5);
    scheduler.setTimeout([&] { fired.push_back(1); }, 10);
    scheduler.clearTimeout(cleared);
    // At 15 only the timer due at 10 has fired. The one due at 20 needs the next step of 5, and
    // the cleared one stays silent although its time has passed.
    scheduler.advanceBy(15);
    EXPECT_EQ(fired, std::vector<int>{1});
    EXPECT_EQ(scheduler.nowMs(), 15);
    scheduler.advanceBy(5);
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));
    EXPECT_EQ(scheduler.pendingTimers(), 0u);
}

}  // namespace
}  // namespace qor
