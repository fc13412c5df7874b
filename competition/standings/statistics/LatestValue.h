/*
 * Keeps the latest value together with its observers in a shared state. Subscribing replays the
 * current value and registers the observer; next stores a value and passes it on; complete closes
 * the state for good. Streams and subscriptions hold the state weakly, so neither keeps it alive.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/streams/Stream.h"

namespace qor {

// A value that changes over time: a subscriber gets the current value at once
// (none before the first) and every later one; completing ends all
// subscriptions and refuses new values.
template <class T>
class LatestValue {
public:
    LatestValue() : state_(std::make_shared<State>()) {}

    Stream<T> stream() const {
        std::weak_ptr<State> weak = state_;
        return Stream<T>([weak](StreamObserver<T> observer) {
            // Once the state is gone, a subscriber gets neither a value nor a completion.
            const auto state = weak.lock();
            if (!state) return Subscription();
            if (state->completed) {
                if (observer.complete) observer.complete();
                return Subscription();
            }
            if (state->value) observer.next(*state->value);
            // Ids are not reused, so a subscription can find its observer after others have been
            // removed and positions have shifted.
            const std::uint64_t id = ++state->nextId;
            state->observers.push_back({id, std::move(observer)});
            return Subscription([weak, id] {
                if (const auto held = weak.lock()) {
                    std::erase_if(held->observers, [id](const Observer& each) { return each.id == id; });
                }
            });
        });
    }

    const std::optional<T>& value() const { return state_->value; }

    void next(T value) {
        if (state_->completed) return;
        state_->value = std::move(value);
        // Observers may subscribe or unsubscribe while being called, which would invalidate a loop
        // over the live list. One removed during the loop still gets this value.
        const auto snapshot = state_->observers;
        for (const Observer& observer : snapshot) observer.observer.next(*state_->value);
    }

    void complete() {
        if (state_->completed) return;
        // Set before the callbacks run, so a next or complete called from one of them returns at
        // once.
        state_->completed = true;
        const auto snapshot = std::exchange(state_->observers, {});
        for (const Observer& observer : snapshot) {
            // The complete callback is optional; next is called without a check and must be set.
            if (observer.observer.complete) observer.observer.complete();
        }
    }

private:
    struct Observer {
        std::uint64_t id;
        StreamObserver<T> observer;
    };
    struct State {
        std::optional<T> value;
        std::vector<Observer> observers;
        std::uint64_t nextId = 0;
        bool completed = false;
    };

    std::shared_ptr<State> state_;
};

}  // namespace qor
