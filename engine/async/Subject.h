#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace qor {

// Ends an observation when unsubscribed or destroyed, so that no callback
// outlives the object that registered it.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            unsubscribe();
            cancel_ = std::exchange(other.cancel_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { unsubscribe(); }

    void unsubscribe() {
        if (auto cancel = std::exchange(cancel_, nullptr)) cancel();
    }
    bool active() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

// Announces values synchronously to the observers subscribed at the moment of
// the announcement; an observer may unsubscribe (itself or others) meanwhile.
template <class T>
class Subject {
public:
    using Observer = std::function<void(const T&)>;

    Subject() : observers_(std::make_shared<std::vector<Entry>>()) {}

    // Observing does not change what the subject announces, hence const.
    [[nodiscard]] Subscription subscribe(Observer observer) const {
        const std::uint64_t id = ++nextId_;
        observers_->push_back({id, std::make_shared<Observer>(std::move(observer))});
        std::weak_ptr<std::vector<Entry>> weak = observers_;
        return Subscription([weak, id] {
            if (auto observers = weak.lock()) std::erase_if(*observers, [id](const Entry& e) { return e.id == id; });
        });
    }

    void next(const T& value) const {
        const auto snapshot = *observers_;
        for (const auto& entry : snapshot) {
            if (stillSubscribed(entry.id)) (*entry.observer)(value);
        }
    }

    std::size_t observerCount() const { return observers_->size(); }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Observer> observer;
    };

    bool stillSubscribed(std::uint64_t id) const {
        for (const auto& entry : *observers_)
            if (entry.id == id) return true;
        return false;
    }

    std::shared_ptr<std::vector<Entry>> observers_;
    mutable std::uint64_t nextId_ = 0;
};

}  // namespace qor
