#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>

#include <emscripten/val.h>

#include "engine/async/Scheduler.h"

namespace qor::wasm {

// The page's timers through the host's setTimer/clearTimer, which look up
// setTimeout when called (so fake timers drive them). Posted tasks run when
// the outermost call from the page returns, before control goes back to it.
class JsScheduler final : public Scheduler {
public:
    explicit JsScheduler(emscripten::val host) : host_(std::move(host)) {}

    TimerId setTimeout(std::function<void()> task, std::int64_t delayMs) override;
    void clearTimeout(TimerId id) override;
    void post(std::function<void()> task) override;

    // A timer the host reports as due.
    void fire(TimerId id);
    // Runs the posted tasks, those they post included.
    void drain();

private:
    emscripten::val host_;
    std::map<TimerId, std::function<void()>> timers_;
    std::deque<std::function<void()>> posted_;
    TimerId lastTimer_ = 0;
};

// Held by every function the page calls: the posted tasks run when the
// outermost one ends, after the page's callbacks of that call.
class PageEntry {
public:
    explicit PageEntry(JsScheduler& scheduler);
    ~PageEntry();
    PageEntry(const PageEntry&) = delete;
    PageEntry& operator=(const PageEntry&) = delete;

private:
    JsScheduler& scheduler_;
};

}  // namespace qor::wasm
