#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/async/Subject.h"
#include "engine/json/Json.h"
#include "engine/streams/StreamJson.h"

namespace qor {

// What a subscriber is told. After error or complete the stream says nothing more.
template <class T>
struct StreamObserver {
    std::function<void(const T&)> next;
    std::function<void(const std::string& message)> error{};
    std::function<void()> complete{};
};

// An answer that changes over time: subscribing starts it, the returned
// subscription ends it. Nothing runs until somebody subscribes.
template <class T>
class Stream {
public:
    using Source = std::function<Subscription(StreamObserver<T>)>;

    explicit Stream(Source source) : source_(std::move(source)) {}

    [[nodiscard]] Subscription subscribe(StreamObserver<T> observer) const { return source_(std::move(observer)); }
    [[nodiscard]] Subscription subscribe(std::function<void(const T&)> next) const {
        return subscribe(StreamObserver<T>{std::move(next)});
    }

    template <class Map>
    auto map(Map map) const -> Stream<std::invoke_result_t<Map&, const T&>> {
        using Mapped = std::invoke_result_t<Map&, const T&>;
        Source source = source_;
        return Stream<Mapped>([source, map](StreamObserver<Mapped> observer) {
            auto next = std::move(observer.next);
            return source(StreamObserver<T>{[next, map](const T& value) mutable { next(map(value)); },
                                            std::move(observer.error), std::move(observer.complete)});
        });
    }

    // The same answers as JSON values, for bindings that speak JSON only.
    Stream<Json> asJson() const {
        return map([](const T& value) { return toStreamJson(value); });
    }

private:
    Source source_;
};

}  // namespace qor
