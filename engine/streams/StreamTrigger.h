#pragma once

#include <functional>
#include <utility>

#include "engine/async/Subject.h"

namespace qor::streams {

// A source of "the answer may have changed": given what to do then, it
// starts observing and returns how to stop.
using Trigger = std::function<Subscription(std::function<void()> fire)>;

// Every announcement of the subject fires.
template <class Value>
Trigger on(const Subject<Value>& subject) {
    return [&subject](std::function<void()> fire) {
        return subject.subscribe([fire = std::move(fire)](const Value&) { fire(); });
    };
}

// Only announcements that pass the filter fire.
template <class Value, class Filter>
Trigger on(const Subject<Value>& subject, Filter filter) {
    return [&subject, filter](std::function<void()> fire) {
        return subject.subscribe([fire = std::move(fire), filter](const Value& value) {
            if (filter(value)) fire();
        });
    };
}

}  // namespace qor::streams
