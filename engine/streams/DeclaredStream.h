/*
 * Turns a function that computes an answer into a stream that computes it again when a trigger
 * fires. Each subscription gets its own DeclaredRun, which connects the triggers, answers once if
 * the store announces, and then answers each trigger at once or after a quiet time. A failing
 * answer ends the run, while a failing subscriber is only logged. The subscription owns the run;
 * triggers and timers hold it weakly, so they do nothing once it is gone.
 */
#pragma once

#include <cstdint>
#include <exception>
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

// How a declared stream ends when its answer cannot be computed.
enum class OnFailure { Error, Complete };

struct Declaration {
    std::vector<Trigger> triggers;
    OnFailure onFailure = OnFailure::Error;
    // Waits this long after the last trigger before answering; 0 answers at once.
    std::int64_t debounceMs = 0;
};

// One subscriber's run of a declared stream.
template <class T>
class DeclaredRun : public std::enable_shared_from_this<DeclaredRun<T>> {
public:
    using Answer = std::function<std::optional<T>()>;

    DeclaredRun(std::weak_ptr<const StreamContext> context, StreamObserver<T> observer, Answer answer,
                OnFailure onFailure, std::int64_t debounceMs)
        : context_(std::move(context)),
          observer_(std::move(observer)),
          answer_(std::move(answer)),
          onFailure_(onFailure),
          debounceMs_(debounceMs) {}

    void start(const std::vector<Trigger>& triggers) {
        // The trigger callbacks must not own the run, or an observed subject could keep it alive
        // after its subscription is gone.
        std::weak_ptr<DeclaredRun> weak = this->shared_from_this();
        for (const auto& trigger : triggers) {
            triggers_.push_back(trigger([weak] {
                if (auto run = weak.lock()) run->onTrigger();
            }));
        }
        // The triggers are connected before the first answer, so a change made while that answer
        // is computed or delivered is noticed.
        const auto context = context_.lock();
        if (context && context->database.getStreamsEnabled()) answer();
    }

    void stop() {
        // Set first so that a trigger or timer still arriving is ignored. A second call has no
        // further effect, as when a run that ended by failure is later unsubscribed.
        ended_ = true;
        triggers_.clear();
        cancelPending();
    }

private:
    void onTrigger() {
        if (ended_) return;
        if (debounceMs_ <= 0) {
            answer();
            return;
        }
        const auto context = context_.lock();
        if (!context) return;
        // Each trigger restarts the wait: with 200 ms, triggers at 0 and 150 ms give one answer at
        // 350 ms, not two.
        cancelPending();
        std::weak_ptr<DeclaredRun> weak = this->shared_from_this();
        pending_ = context->scheduler.setTimeout(
            [weak] {
                if (auto run = weak.lock()) {
                    // This timer has fired, so its id is dropped before answering; otherwise a
                    // failing answer would reach cancelPending and clear a spent timer.
                    run->pending_.reset();
                    run->answer();
                }
            },
            debounceMs_);
    }

    void answer() {
        const auto context = context_.lock();
        if (ended_ || !context) return;
        std::optional<T> value;
        try {
            value = answer_();
        } catch (...) {
            end(errorToMessage(std::current_exception()));
            return;
        }
        if (!value) return;
        // A failing view must not fail the change that triggered it.
        try {
            observer_.next(*value);
        } catch (...) {
            context->log->error("A stream subscriber failed:", errorToMessage(std::current_exception()));
        }
    }

    void end(const std::string& message) {
        // Stopping before the observer is told means that it hears of the end once, and triggers
        // caused by its callback find the run ended.
        stop();
        if (onFailure_ == OnFailure::Complete) {
            if (observer_.complete) observer_.complete();
        } else if (observer_.error) {
            observer_.error(message);
        }
    }

    void cancelPending() {
        if (!pending_) return;
        if (const auto context = context_.lock()) context->scheduler.clearTimeout(*pending_);
        pending_.reset();
    }

    std::weak_ptr<const StreamContext> context_;
    StreamObserver<T> observer_;
    Answer answer_;
    const OnFailure onFailure_;
    const std::int64_t debounceMs_;
    std::vector<Subscription> triggers_;
    std::optional<TimerId> pending_;
    bool ended_ = false;
};

// A stream that answers at subscription (while the store announces) and again
// on every trigger that fires. An answer of none emits nothing.
template <class T>
Stream<T> declareOptional(std::weak_ptr<const StreamContext> context, Declaration declaration,
                          std::function<std::optional<T>()> answer) {
    return Stream<T>([context = std::move(context), declaration = std::move(declaration),
                      answer = std::move(answer)](StreamObserver<T> observer) {
        auto run = std::make_shared<DeclaredRun<T>>(context, std::move(observer), answer, declaration.onFailure,
                                                    declaration.debounceMs);
        run->start(declaration.triggers);
        // Holding the run here is what keeps it alive between triggers.
        return Subscription([run] { run->stop(); });
    });
}

// The same for an answer that always exists.
template <class Answer>
auto declare(std::weak_ptr<const StreamContext> context, Declaration declaration, Answer answer)
    -> Stream<std::invoke_result_t<Answer&>> {
    using T = std::invoke_result_t<Answer&>;
    return declareOptional<T>(std::move(context), std::move(declaration),
                              [answer = std::move(answer)]() mutable -> std::optional<T> { return answer(); });
}

}  // namespace qor::streams
