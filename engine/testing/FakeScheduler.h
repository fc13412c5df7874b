#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/async/Clock.h"
#include "engine/async/Promise.h"
#include "engine/async/Scheduler.h"

namespace qor::testing {

// Virtual time: timers fire only when the test advances the clock, posted
// tasks run when the test drains them.
class FakeScheduler final : public Scheduler, public Clock {
public:
    explicit FakeScheduler(std::int64_t startMs = 1700000000000) : now_(startMs) {}

    TimerId setTimeout(std::function<void()> task, std::int64_t delayMs) override;
    void clearTimeout(TimerId id) override;
    void post(std::function<void()> task) override;
    std::int64_t nowMs() const override { return now_; }

    // Runs posted tasks and due timers until nothing is left to run now.
    void runUntilIdle();
    // Moves time forward, firing timers in order of their due time.
    void advanceBy(std::int64_t ms);
    std::size_t pendingTimers() const { return timers_.size(); }

private:
    bool runOneDueTimer(std::int64_t until);
    void runPosted();

    std::int64_t now_;
    TimerId nextId_ = 0;
    std::deque<std::function<void()>> posted_;
    std::map<std::pair<std::int64_t, TimerId>, std::function<void()>> timers_;
    std::map<TimerId, std::int64_t> dueById_;
};

// Drains the scheduler and returns the promise's value, or rethrows its error.
template <class T>
T await(FakeScheduler& scheduler, const Promise<T>& promise) {
    scheduler.runUntilIdle();
    if (promise.isPending()) throw std::logic_error("promise still pending");
    if (promise.isRejected()) std::rethrow_exception(promise.error());
    if constexpr (!std::is_void_v<T>) return promise.value();
}

}  // namespace qor::testing
