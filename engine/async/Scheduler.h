#pragma once

#include <cstdint>
#include <functional>

namespace qor {

using TimerId = std::uint64_t;

// Timers and the run-soon queue of the single script thread. Injected so that
// tests run on virtual time; the WebAssembly binding maps it to setTimeout.
class Scheduler {
public:
    virtual ~Scheduler() = default;

    virtual TimerId setTimeout(std::function<void()> task, std::int64_t delayMs) = 0;
    // Clearing a timer that already ran or was cleared does nothing.
    virtual void clearTimeout(TimerId id) = 0;
    // Runs the task after the current one, in posting order (a microtask).
    virtual void post(std::function<void()> task) = 0;
};

}  // namespace qor
