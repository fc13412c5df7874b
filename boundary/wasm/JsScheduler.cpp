/*
 * Keeps tasks in two stores: timers by id, which run when the host reports them through fire, and
 * posted tasks in a queue that drain empties. PageEntry counts nested page calls in one
 * module-wide depth, and the outermost one drains the queue as it ends.
 */
#include "boundary/wasm/JsScheduler.h"

#include <exception>

#include "engine/errors/ErrorMessage.h"
#include "engine/log/LoggerFactory.h"

namespace qor::wasm {

namespace {

int entryDepth = 0;

// A task that throws must not stop the others or reach the page.
void runGuarded(const std::function<void()>& task) {
    try {
        task();
    } catch (...) {
        LoggerFactory::get("JsScheduler")->error("Task failed", errorToMessage(std::current_exception()));
    }
}

}  // namespace

TimerId JsScheduler::setTimeout(std::function<void()> task, std::int64_t delayMs) {
    const TimerId id = ++lastTimer_;
    timers_.emplace(id, std::move(task));
    host_.call<void>("setTimer", static_cast<double>(id), static_cast<double>(delayMs < 0 ? 0 : delayMs));
    return id;
}

void JsScheduler::clearTimeout(TimerId id) {
    if (timers_.erase(id) > 0) host_.call<void>("clearTimer", static_cast<double>(id));
}

void JsScheduler::post(std::function<void()> task) {
    posted_.push_back(std::move(task));
}

void JsScheduler::fire(TimerId id) {
    const auto found = timers_.find(id);
    if (found == timers_.end()) return;
    auto task = std::move(found->second);
    // Erased before the run, so the task can set or clear timers without touching a live entry.
    timers_.erase(found);
    runGuarded(task);
}

void JsScheduler::drain() {
    while (!posted_.empty()) {
        auto task = std::move(posted_.front());
        posted_.pop_front();
        runGuarded(task);
    }
}

PageEntry::PageEntry(JsScheduler& scheduler) : scheduler_(scheduler) {
    ++entryDepth;
}

PageEntry::~PageEntry() {
    // The depth drops only after the drain, so a PageEntry opened inside a task sees 2 and does
    // not drain again.
    if (entryDepth == 1) scheduler_.drain();
    --entryDepth;
}

}  // namespace qor::wasm
