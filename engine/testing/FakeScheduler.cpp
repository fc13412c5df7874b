/*
 * Keeps virtual time with a queue of posted tasks in arrival order and a map of timers sorted by
 * due time. Posted tasks are drained before each timer fires, and no real time ever passes.
 */
#include "engine/testing/FakeScheduler.h"

#include <algorithm>

namespace qor::testing {

TimerId FakeScheduler::setTimeout(std::function<void()> task, std::int64_t delayMs) {
    const TimerId id = ++nextId_;
    const std::int64_t due = now_ + std::max<std::int64_t>(0, delayMs);
    // The key is due time, then id, so timers due together fire in the order they were set.
    timers_.emplace(std::make_pair(due, id), std::move(task));
    dueById_.emplace(id, due);
    return id;
}

void FakeScheduler::clearTimeout(TimerId id) {
    auto found = dueById_.find(id);
    if (found == dueById_.end()) return;
    timers_.erase({found->second, id});
    dueById_.erase(found);
}

void FakeScheduler::post(std::function<void()> task) { posted_.push_back(std::move(task)); }

void FakeScheduler::runPosted() {
    while (!posted_.empty()) {
        auto task = std::move(posted_.front());
        posted_.pop_front();
        task();
    }
}

bool FakeScheduler::runOneDueTimer(std::int64_t until) {
    if (timers_.empty() || timers_.begin()->first.first > until) return false;
    auto first = timers_.begin();
    now_ = std::max(now_, first->first.first);
    // The task is moved out and both maps forget it before it runs, so it can set or clear timers
    // itself.
    auto task = std::move(first->second);
    dueById_.erase(first->first.second);
    timers_.erase(first);
    task();
    return true;
}

void FakeScheduler::runUntilIdle() {
    do {
        runPosted();
    } while (runOneDueTimer(now_));
}

void FakeScheduler::advanceBy(std::int64_t ms) {
    const std::int64_t target = now_ + ms;
    runPosted();
    while (runOneDueTimer(target)) runPosted();
    now_ = target;
    runPosted();
}

}  // namespace qor::testing
