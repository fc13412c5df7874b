/*
 * Keeps one table of keys, each with a holder and a queue of waiters, and moves a key along its
 * queue. acquireLock takes a free key at once or queues a promise together with a timer. A waiter
 * is then settled by whichever comes first, handOn after a release or expire at the time-out, and
 * both take it out of the queue before settling it.
 */
#include "engine/lock/ResourceLock.h"

#include <algorithm>
#include <deque>
#include <map>
#include <utility>

namespace qor {

namespace {

constexpr std::uint64_t kNoHolder = 0;

}  // namespace

struct ResourceLock::Table {
    struct Waiter {
        HolderId id;
        Resolver<ReleaseFunction> resolver;
        TimerId timer;
    };

    // Present only while the key is held or waited for.
    struct KeyState {
        HolderId holder = kNoHolder;
        std::deque<Waiter> waiters;
    };

    explicit Table(Scheduler& s) : scheduler(s) {}

    Scheduler& scheduler;
    std::map<std::string, KeyState> keys;
    // Raised before each use, so real ids start at 1 and never equal kNoHolder. All keys draw from
    // it, so a key that was erased and taken again has a new holder id.
    HolderId lastId = kNoHolder;
};

ResourceLock::ResourceLock(Scheduler& scheduler) : table_(std::make_shared<Table>(scheduler)) {}

Scheduler& ResourceLock::scheduler() const {
    return table_->scheduler;
}

bool ResourceLock::hasKey(const std::string& key) const {
    return table_->keys.contains(key);
}

ReleaseFunction ResourceLock::releaseFunction(const std::shared_ptr<Table>& table, const std::string& key,
                                              HolderId holder) {
    // Bound to this holder: a second call, or a call after the key moved on, finds another holder and does nothing.
    return [weakTable = std::weak_ptr<Table>(table), key, holder]() {
        const auto table = weakTable.lock();
        if (!table) return;
        const auto state = table->keys.find(key);
        if (state != table->keys.end() && state->second.holder == holder) handOn(table, key);
    };
}

Promise<ReleaseFunction> ResourceLock::acquireLock(const std::string& key, std::int64_t timeoutMs) {
    // Creates the entry when the key is unknown; its holder is then kNoHolder, which the next test
    // reads as free.
    Table::KeyState& state = table_->keys[key];
    if (state.holder == kNoHolder) {
        state.holder = ++table_->lastId;
        return Promise<ReleaseFunction>::resolved(table_->scheduler, releaseFunction(table_, key, state.holder));
    }

    auto pending = Promise<ReleaseFunction>::pending(table_->scheduler);
    const HolderId waiterId = ++table_->lastId;
    const TimerId timer = table_->scheduler.setTimeout(
        [weakTable = std::weak_ptr<Table>(table_), key, waiterId]() {
            if (const auto table = weakTable.lock()) expire(*table, key, waiterId);
        },
        timeoutMs);
    state.waiters.push_back(Table::Waiter{waiterId, pending.second, timer});
    return pending.first;
}

// Ends the current hold whoever has it, since no holder id is compared here.
void ResourceLock::releaseLock(const std::string& key) {
    handOn(table_, key);
}

void ResourceLock::handOn(const std::shared_ptr<Table>& table, const std::string& key) {
    const auto found = table->keys.find(key);
    if (found == table->keys.end() || found->second.holder == kNoHolder) return;
    Table::KeyState& state = found->second;
    if (state.waiters.empty()) {
        // Erasing the entry is what makes hasKey answer false.
        table->keys.erase(found);
        return;
    }
    // The lock passes straight to the next waiter, so nobody can slip in between.
    const Table::Waiter next = std::move(state.waiters.front());
    state.waiters.pop_front();
    table->scheduler.clearTimeout(next.timer);
    // With holder 1 and waiter 2, the holder becomes 2 here, so another call of the first release
    // function compares 1 with 2 and stops.
    state.holder = next.id;
    // Comes last, when queue and holder already describe the new owner.
    next.resolver.resolve(releaseFunction(table, key, next.id));
}

void ResourceLock::expire(Table& table, const std::string& key, HolderId waiterId) {
    const auto found = table.keys.find(key);
    if (found == table.keys.end()) return;
    auto& waiters = found->second.waiters;
    const auto waiter =
        std::find_if(waiters.begin(), waiters.end(), [waiterId](const Table::Waiter& w) { return w.id == waiterId; });
    if (waiter == waiters.end()) return;
    // Copied because the erase destroys the waiter that contains it.
    const Resolver<ReleaseFunction> resolver = waiter->resolver;
    waiters.erase(waiter);
    resolver.rejectWith(LockTimeoutError("Timeout waiting for lock on resource " + key));
}

}  // namespace qor
