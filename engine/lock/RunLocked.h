#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/async/Promise.h"
#include "engine/lock/ResourceLock.h"

namespace qor {

// Runs operation() (which returns a Promise<T>, T may be void) while holding
// `key`, and gives back its outcome. The lock is released when the operation's
// promise settles, fulfilled or rejected, and also when the operation throws
// before returning one. When the key cannot be had within timeoutMs the result
// fails with LockTimeoutError and the operation never runs.
template <class Operation>
auto runLocked(ResourceLock& lock, const std::string& key, Operation operation, std::int64_t timeoutMs = 5000) {
    using Result = std::invoke_result_t<Operation&>;
    static_assert(detail::UnwrapPromise<Result>::isPromise, "a locked operation returns a Promise");
    Scheduler& scheduler = lock.scheduler();
    return lock.acquireLock(key, timeoutMs)
        .then([&scheduler, operation = std::move(operation)](const ReleaseFunction& release) mutable {
            Result outcome = [&]() {
                try {
                    return operation();
                } catch (...) {
                    return Result::rejected(scheduler, std::current_exception());
                }
            }();
            return outcome.finally(release);
        });
}

}  // namespace qor
