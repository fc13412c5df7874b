/*
 * Wraps an operation in the tournament's lock and one atomic change, so that its writes and the
 * court assignment that may follow belong together. The body may return a promise, a plain value
 * or nothing, and all three become a promise before the chain goes on. After a failure just the
 * flags of groups without a further round are written, and the caller still gets the error.
 */
#pragma once

// The frame every changing TournamentManager operation runs in.
#include <exception>
#include <memory>
#include <type_traits>
#include <vector>

#include "competition/manager/TournamentManager.h"
#include "engine/errors/ErrorMessage.h"

namespace qor {
namespace manager {

// body() as a promise: a plain value or nothing is fulfilled at once.
template <class Body>
auto asPromise(Scheduler& scheduler, Body& body) {
    using Raw = std::invoke_result_t<Body&>;
    if constexpr (detail::UnwrapPromise<Raw>::isPromise) {
        return body();
    } else if constexpr (std::is_void_v<Raw>) {
        body();
        return Promise<void>::resolved(scheduler);
    } else {
        return Promise<Raw>::resolved(scheduler, body());
    }
}

}  // namespace manager

template <class Body>
auto TournamentManager::run(const char* name, bool assign, Body body) {
    using Raw = std::invoke_result_t<Body&>;
    using Value = typename detail::UnwrapPromise<Raw>::type;
    Scheduler& scheduler = lock_.scheduler();
    return lockedByTournament(*this, [this, name, assign, body, &scheduler]() mutable -> Promise<Value> {
        log_->info(name);
        auto exhausted = std::make_shared<std::vector<GroupId>>();
        // context() hands this list to the managers. The local pointer keeps it for the error
        // handler, even if exhausted_ is given another list later.
        exhausted_ = exhausted;
        ChangeHandler& handler = persistence_.changeHandler;
        Promise<Value> work = handler.runAtomicallyAsync([this, name, assign, &body, &scheduler] {
            persistence_.prepareTransaction(name);
            Promise<Value> done = manager::asPromise(scheduler, body);
            if (!assign) return done;
            if constexpr (std::is_void_v<Value>) {
                return done.then([this] { return fillCourts(); });
            } else {
                // The body's value is carried past the court assignment, which has none of its
                // own.
                return done.then([this](const Value& value) { return fillCourts().then([value] { return value; }); });
            }
        });
        // A draw that found no round keeps its group's flag, and only that.
        return work.catchError([this, name, exhausted](std::exception_ptr error) -> Promise<Value> {
            if (!exhausted->empty()) {
                persistence_.prepareTransaction(name);
                for (const GroupId& groupId : *exhausted) {
                    // The group may have been created by the failed operation, so it is looked up
                    // before its flag is written.
                    if (persistence_.reader.groupOrNullById(groupId))
                        persistence_.writer.updateGroup(groupId, {{"noNewRoundPossible", true}});
                }
            }
            std::rethrow_exception(error);
        });
    });
}

}  // namespace qor
