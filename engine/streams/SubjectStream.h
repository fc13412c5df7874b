#pragma once

#include <memory>
#include <utility>

#include "engine/async/Subject.h"
#include "engine/streams/Stream.h"
#include "engine/streams/StreamContext.h"

namespace qor::streams {

// A repository's announcements themselves: no start, one value per announcement.
template <class Value>
Stream<Value> fromSubject(std::weak_ptr<const StreamContext> context, const Subject<Value>& subject) {
    return Stream<Value>([context = std::move(context), &subject](StreamObserver<Value> observer) {
        if (context.expired()) return Subscription();
        return subject.subscribe(std::move(observer.next));
    });
}

}  // namespace qor::streams
