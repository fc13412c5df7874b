/*
 * Shares one computed answer among many subscribers. The first subscriber connects the trigger and
 * the last to leave disconnects it; in between, each trigger computes once and delivers to those
 * present. A failed computation is passed on as text and ends the subscribers it reaches, after
 * which a new subscriber connects the trigger again. The object must be owned by a shared_ptr,
 * because the callbacks it hands out reach it through weak pointers.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/errors/ErrorMessage.h"
#include "engine/streams/Stream.h"
#include "engine/streams/StreamContext.h"
#include "engine/streams/StreamTrigger.h"

namespace qor::streams {

// A declared stream whose answer is computed once per trigger for all its
// subscribers; each new subscriber gets a fresh answer of its own at once.
// It observes its trigger only while somebody subscribes.
template <class T>
class SharedStream : public std::enable_shared_from_this<SharedStream<T>> {
public:
    SharedStream(std::weak_ptr<const StreamContext> context, Trigger trigger, std::function<T()> answer)
        : context_(std::move(context)), trigger_(std::move(trigger)), answer_(std::move(answer)) {}

    Stream<T> stream() {
        std::weak_ptr<SharedStream> weak = this->shared_from_this();
        return Stream<T>([weak](StreamObserver<T> observer) {
            auto shared = weak.lock();
            // When the shared stream is gone, subscribing gives an empty subscription and the
            // observer hears nothing.
            return shared ? shared->add(std::move(observer)) : Subscription();
        });
    }

private:
    struct Subscriber {
        std::uint64_t id;
        StreamObserver<T> observer;
    };

    Subscription add(StreamObserver<T> observer) {
        const std::uint64_t id = ++nextId_;
        subscribers_.push_back({id, std::move(observer)});
        std::weak_ptr<SharedStream> weak = this->shared_from_this();
        if (!observing_.active()) {
            observing_ = trigger_([weak] {
                if (auto shared = weak.lock()) shared->answerAll();
            });
        }
        const auto context = context_.lock();
        if (context && context->database.getStreamsEnabled()) answerOne(id);
        return Subscription([weak, id] {
            if (auto shared = weak.lock()) shared->remove(id);
        });
    }

    void remove(std::uint64_t id) {
        std::erase_if(subscribers_, [id](const Subscriber& s) { return s.id == id; });
        if (subscribers_.empty()) observing_.unsubscribe();
    }

    void answerOne(std::uint64_t id) {
        const auto value = compute();
        for (const auto& subscriber : subscribers_) {
            if (subscriber.id != id) continue;
            const Subscriber copy = subscriber;  // delivering may remove it
            deliver(copy, value);
            // Delivering may have changed the list, so the loop must not go on.
            return;
        }
    }

    void answerAll() {
        const auto value = compute();
        // Delivering may add or remove subscribers, so the loop runs over a copy. If subscriber 1
        // of 1, 2 and 3 ends 2, then 3 still gets the value and 2 does not. One added meanwhile is
        // not in the copy and gets its first answer through add.
        const auto snapshot = subscribers_;
        for (const auto& subscriber : snapshot)
            if (stillSubscribed(subscriber.id)) deliver(subscriber, value);
    }

    // The answer, or the failure text that ends the subscribers it reaches.
    struct Computed {
        std::optional<T> value;
        std::string failure;
    };

    Computed compute() const {
        try {
            return {answer_(), {}};
        } catch (...) {
            // Kept as text, so that one failure can be told to several subscribers.
            return {std::nullopt, errorToMessage(std::current_exception())};
        }
    }

    void deliver(const Subscriber& subscriber, const Computed& computed) {
        if (!computed.value) {
            // The subscriber passed in must be a copy, not an element of subscribers_, since this
            // removal would destroy it before its error callback is called.
            remove(subscriber.id);
            if (subscriber.observer.error) subscriber.observer.error(computed.failure);
            return;
        }
        try {
            subscriber.observer.next(*computed.value);
        } catch (...) {
            if (const auto context = context_.lock())
                context->log->error("A stream subscriber failed:", errorToMessage(std::current_exception()));
        }
    }

    bool stillSubscribed(std::uint64_t id) const {
        for (const auto& subscriber : subscribers_)
            if (subscriber.id == id) return true;
        return false;
    }

    std::weak_ptr<const StreamContext> context_;
    Trigger trigger_;
    std::function<T()> answer_;
    std::vector<Subscriber> subscribers_;
    Subscription observing_;
    std::uint64_t nextId_ = 0;
};

}  // namespace qor::streams
