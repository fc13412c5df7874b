#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/async/Scheduler.h"

namespace qor {

// How an operation that waits is written: it returns a Promise<T>. A promise is
// settled once, by its Resolver, with a value or an exception; continuations
// added with then/catchError/finally always run later as tasks posted to the
// injected Scheduler, never inside the call that settles it, so an operation
// only interleaves with others at the points where it waits (as on the single
// script thread of the web view).
template <class T>
class Promise;

template <class T>
class Resolver;

namespace detail {

template <class T>
struct StoredValue {
    using type = T;
};
template <>
struct StoredValue<void> {
    using type = std::monostate;
};

template <class R>
struct UnwrapPromise {
    using type = R;
    static constexpr bool isPromise = false;
};
template <class U>
struct UnwrapPromise<Promise<U>> {
    using type = U;
    static constexpr bool isPromise = true;
};

template <class T, class F>
struct ThenResult {
    using type = std::invoke_result_t<F, const T&>;
};
template <class F>
struct ThenResult<void, F> {
    using type = std::invoke_result_t<F>;
};

template <class T>
struct PromiseState {
    enum class Status { pending, fulfilled, rejected };

    explicit PromiseState(Scheduler& s) : scheduler(&s) {}

    Scheduler* scheduler;
    Status status = Status::pending;
    std::optional<typename StoredValue<T>::type> value;
    std::exception_ptr error;
    std::vector<std::function<void()>> continuations;

    void runContinuations() {
        auto pending = std::move(continuations);
        continuations.clear();
        for (auto& continuation : pending) scheduler->post(std::move(continuation));
    }

    void addContinuation(std::function<void()> continuation) {
        if (status == Status::pending)
            continuations.push_back(std::move(continuation));
        else
            scheduler->post(std::move(continuation));
    }
};

}  // namespace detail

template <class T>
class Resolver {
public:
    using State = detail::PromiseState<T>;

    explicit Resolver(std::shared_ptr<State> state) : state_(std::move(state)) {}

    // Settling an already settled promise does nothing.
    template <class U = T, class = std::enable_if_t<!std::is_void_v<U>>>
    void resolve(U value) const {
        if (!isPending()) return;
        state_->value.emplace(std::move(value));
        state_->status = State::Status::fulfilled;
        state_->runContinuations();
    }

    template <class U = T, class = std::enable_if_t<std::is_void_v<U>>>
    void resolve() const {
        if (!isPending()) return;
        state_->value.emplace();
        state_->status = State::Status::fulfilled;
        state_->runContinuations();
    }

    void reject(std::exception_ptr error) const {
        if (!isPending()) return;
        state_->error = std::move(error);
        state_->status = State::Status::rejected;
        state_->runContinuations();
    }

    template <class E>
    void rejectWith(E error) const {
        reject(std::make_exception_ptr(std::move(error)));
    }

    bool isPending() const { return state_->status == State::Status::pending; }

private:
    std::shared_ptr<State> state_;
};

template <class T>
class [[nodiscard]] Promise {
public:
    using value_type = T;
    using State = detail::PromiseState<T>;

    // A pending promise and the resolver that settles it.
    static std::pair<Promise, Resolver<T>> pending(Scheduler& scheduler) {
        auto state = std::make_shared<State>(scheduler);
        return {Promise(state), Resolver<T>(state)};
    }

    template <class U = T, class = std::enable_if_t<!std::is_void_v<U>>>
    static Promise resolved(Scheduler& scheduler, U value) {
        auto [promise, resolver] = pending(scheduler);
        resolver.resolve(std::move(value));
        return promise;
    }

    template <class U = T, class = std::enable_if_t<std::is_void_v<U>>>
    static Promise resolved(Scheduler& scheduler) {
        auto [promise, resolver] = pending(scheduler);
        resolver.resolve();
        return promise;
    }

    static Promise rejected(Scheduler& scheduler, std::exception_ptr error) {
        auto [promise, resolver] = pending(scheduler);
        resolver.reject(std::move(error));
        return promise;
    }

    // Runs body(resolver) at once; an exception thrown by body rejects.
    template <class Body>
    static Promise create(Scheduler& scheduler, Body&& body) {
        auto [promise, resolver] = pending(scheduler);
        try {
            body(resolver);
        } catch (...) {
            resolver.reject(std::current_exception());
        }
        return promise;
    }

    // onValue(value) (or onValue() for Promise<void>) returns a value, nothing,
    // or a Promise to wait for; a rejection skips it and passes through.
    template <class F>
    auto then(F onValue) const {
        return thenImpl(std::move(onValue));
    }

    // onError(std::exception_ptr) returns a replacement value (or a Promise of
    // one); a fulfilled promise passes through.
    template <class F>
    Promise<T> catchError(F onError) const {
        auto pendingNext = Promise<T>::pending(*state_->scheduler);
        auto next = pendingNext.first;
        auto resolver = pendingNext.second;
        state_->addContinuation([state = state_, resolver, onError = std::move(onError)]() mutable {
            if (state->status == State::Status::fulfilled) {
                forwardValue(*state, resolver);
                return;
            }
            try {
                settleWith<T>(resolver, [&]() { return onError(state->error); });
            } catch (...) {
                resolver.reject(std::current_exception());
            }
        });
        return next;
    }

    // action() runs whatever the outcome; the outcome passes through unless the
    // action throws.
    template <class F>
    Promise<T> finally(F action) const {
        auto pendingNext = Promise<T>::pending(*state_->scheduler);
        auto next = pendingNext.first;
        auto resolver = pendingNext.second;
        state_->addContinuation([state = state_, resolver, action = std::move(action)]() mutable {
            try {
                action();
            } catch (...) {
                resolver.reject(std::current_exception());
                return;
            }
            if (state->status == State::Status::fulfilled)
                forwardValue(*state, resolver);
            else
                resolver.reject(state->error);
        });
        return next;
    }

    bool isPending() const { return state_->status == State::Status::pending; }
    bool isFulfilled() const { return state_->status == State::Status::fulfilled; }
    bool isRejected() const { return state_->status == State::Status::rejected; }
    std::exception_ptr error() const { return state_->error; }

    // The value of a fulfilled promise (for tests and synchronous callers).
    template <class U = T, class = std::enable_if_t<!std::is_void_v<U>>>
    const U& value() const {
        return *state_->value;
    }

    Scheduler& scheduler() const { return *state_->scheduler; }

    // Settles resolver with this promise's outcome once it is known.
    void forwardTo(const Resolver<T>& resolver) const {
        state_->addContinuation([state = state_, resolver]() {
            if (state->status == State::Status::fulfilled)
                forwardValue(*state, resolver);
            else
                resolver.reject(state->error);
        });
    }

private:
    template <class U>
    friend class Promise;

    explicit Promise(std::shared_ptr<State> state) : state_(std::move(state)) {}

    static void forwardValue(const State& state, const Resolver<T>& resolver) {
        if constexpr (std::is_void_v<T>)
            resolver.resolve();
        else
            resolver.resolve(*state.value);
    }

    // Settles resolver with what produce() returns: a value, nothing or a Promise.
    template <class Target, class Produce>
    static void settleWith(const Resolver<Target>& resolver, Produce&& produce) {
        using Produced = std::invoke_result_t<Produce>;
        if constexpr (detail::UnwrapPromise<Produced>::isPromise) {
            produce().forwardTo(resolver);
        } else if constexpr (std::is_void_v<Produced>) {
            produce();
            resolver.resolve();
        } else {
            resolver.resolve(produce());
        }
    }

    template <class F>
    auto thenImpl(F onValue) const {
        using Result = typename detail::ThenResult<T, F>::type;
        using Next = typename detail::UnwrapPromise<Result>::type;
        auto pendingNext = Promise<Next>::pending(*state_->scheduler);
        auto next = pendingNext.first;
        auto resolver = pendingNext.second;
        state_->addContinuation([state = state_, resolver, onValue = std::move(onValue)]() mutable {
            if (state->status == State::Status::rejected) {
                resolver.reject(state->error);
                return;
            }
            try {
                if constexpr (std::is_void_v<T>)
                    Promise<T>::template settleWith<Next>(resolver, [&]() { return onValue(); });
                else
                    Promise<T>::template settleWith<Next>(resolver, [&]() { return onValue(*state->value); });
            } catch (...) {
                resolver.reject(std::current_exception());
            }
        });
        return next;
    }

    std::shared_ptr<State> state_;
};

}  // namespace qor
