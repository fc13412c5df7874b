#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/async/Promise.h"
#include "engine/async/Scheduler.h"
#include "engine/lock/LockTimeoutError.h"

namespace qor {

// Gives the lock back. Calling it again does nothing, even when the key has
// been handed to a later holder meanwhile.
using ReleaseFunction = std::function<void()>;

// Per-key asynchronous locks, served first in, first out, not re-entrant.
// One instance per page is shared by every engine object: the lock only
// serialises operations that ask the same table, so every manager, replay and
// persistence step of a tournament must reach this one instance.
class ResourceLock {
public:
    explicit ResourceLock(Scheduler& scheduler);
    ResourceLock(const ResourceLock&) = delete;
    ResourceLock& operator=(const ResourceLock&) = delete;

    // Fulfilled with the release function once the key is ours; fails with
    // LockTimeoutError when the key cannot be had within timeoutMs.
    Promise<ReleaseFunction> acquireLock(const std::string& key, std::int64_t timeoutMs = 10000);

    // Hands the key to the first waiter, or frees it. Nothing when it is free.
    void releaseLock(const std::string& key);

    // Whether the key is held or waited for.
    bool hasKey(const std::string& key) const;

    Scheduler& scheduler() const;

private:
    using HolderId = std::uint64_t;
    struct Table;

    static ReleaseFunction releaseFunction(const std::shared_ptr<Table>& table, const std::string& key,
                                           HolderId holder);
    static void handOn(const std::shared_ptr<Table>& table, const std::string& key);
    static void expire(Table& table, const std::string& key, HolderId waiter);

    // Shared with the timers and release functions, which hold it weakly and
    // do nothing once this object is gone.
    std::shared_ptr<Table> table_;
};

}  // namespace qor
