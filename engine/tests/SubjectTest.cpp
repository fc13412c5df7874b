/*
 * Pushes values through a subject and checks that an observer hears them only while its
 * subscription lives, whether that ends by unsubscribe or by leaving scope.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/async/Subject.h"

namespace qor {
namespace {

TEST(Subject, DeliversToCurrentObserversAndStopsWhenUnsubscribed) {
    Subject<int> subject;
    std::vector<int> first;
    std::vector<int> second;
    auto a = subject.subscribe([&](int v) { first.push_back(v); });
    {
        auto b = subject.subscribe([&](int v) { second.push_back(v); });
        subject.next(1);
    }
    subject.next(2);
    a.unsubscribe();
    subject.next(3);
    EXPECT_EQ(first, (std::vector<int>{1, 2}));
    EXPECT_EQ(second, (std::vector<int>{1}));
    EXPECT_EQ(subject.observerCount(), 0u);
}

TEST(Subject, AnObserverMayUnsubscribeAnotherDuringAnAnnouncement) {
    Subject<int> subject;
    std::vector<int> seen;
    std::optional<Subscription> later;
    // This observer is called first and destroys the second subscription in the middle of next(1).
    // The second must then be skipped, although it was subscribed when the announcement began.
    auto first = subject.subscribe([&](int) { later.reset(); });
    later.emplace(subject.subscribe([&](int v) { seen.push_back(v); }));
    subject.next(1);
    EXPECT_TRUE(seen.empty());
}

TEST(Subject, SubscriptionOutlivingItsSubjectIsHarmless) {
    Subscription kept;
    {
        Subject<int> subject;
        kept = subject.subscribe([](int) {});
    }
    kept.unsubscribe();
    EXPECT_FALSE(kept.active());
}

}  // namespace
}  // namespace qor
