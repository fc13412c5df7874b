#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "competition/roundrobin/KeyText.h"

namespace qor {

// Numbers by key that remember the order in which their keys came, so that
// the first of equal values is always the same key. The drawn-partner modes
// and the Swiss system count their history with it.
template <class Key>
class CounterMap {
public:
    using Entry = std::pair<Key, double>;

    // Only these keys remain, each at its initial value or 0 where none is given.
    void clear(const std::vector<Key>& keys = {}, const std::unordered_map<Key, double>& initialValues = {}) {
        entries_.clear();
        places_.clear();
        for (const Key& key : keys) {
            const auto initial = initialValues.find(key);
            set(key, initial == initialValues.end() ? 0 : initial->second);
        }
    }

    // For an existing key; the new value is returned.
    double increment(const Key& key, double by = 1) { return valueOf(key) += by; }
    double decrement(const Key& key, double by = 1) { return valueOf(key) -= by; }

    // A missing key starts at 0.
    double incrementOrAdd(const Key& key, double by = 1) { return slotOf(key) += by; }
    double decrementOrAdd(const Key& key, double by = 1) { return slotOf(key) -= by; }

    // A new key comes last; an existing one keeps its place.
    void set(const Key& key, double value) { slotOf(key) = value; }

    double get(const Key& key) const { return entries_[placeOf(key)].second; }
    bool exists(const Key& key) const { return places_.contains(key); }

    void erase(const Key& key) {
        const auto found = places_.find(key);
        if (found == places_.end()) return;
        const std::size_t place = found->second;
        places_.erase(found);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(place));
        for (std::size_t later = place; later < entries_.size(); ++later) places_[entries_[later].first] = later;
    }

    // In key order.
    const std::vector<Entry>& entries() const { return entries_; }

    std::vector<double> values() const {
        std::vector<double> all;
        all.reserve(entries_.size());
        for (const Entry& entry : entries_) all.push_back(entry.second);
        return all;
    }

    std::unordered_map<Key, double> getMap() const {
        std::unordered_map<Key, double> map;
        for (const Entry& entry : entries_) map.emplace(entry.first, entry.second);
        return map;
    }

    // None while empty.
    std::optional<double> max() const {
        const auto found = highest();
        return found == entries_.end() ? std::nullopt : std::optional<double>(found->second);
    }
    std::optional<double> min() const {
        const auto found = lowest();
        return found == entries_.end() ? std::nullopt : std::optional<double>(found->second);
    }

    // The key of the highest or lowest value, the first of equals; none while empty.
    std::optional<Key> highKey() const {
        const auto found = highest();
        return found == entries_.end() ? std::nullopt : std::optional<Key>(found->first);
    }
    std::optional<Key> lowKey() const {
        const auto found = lowest();
        return found == entries_.end() ? std::nullopt : std::optional<Key>(found->first);
    }

private:
    using Iterator = typename std::vector<Entry>::const_iterator;

    static bool byValue(const Entry& a, const Entry& b) { return a.second < b.second; }

    // Both give the first of equals, or end while empty.
    Iterator highest() const { return std::max_element(entries_.begin(), entries_.end(), byValue); }
    Iterator lowest() const { return std::min_element(entries_.begin(), entries_.end(), byValue); }

    std::size_t placeOf(const Key& key) const {
        const auto found = places_.find(key);
        if (found == places_.end()) throw std::out_of_range("No counter for \"" + keyText(key) + "\"");
        return found->second;
    }

    double& valueOf(const Key& key) { return entries_[placeOf(key)].second; }

    double& slotOf(const Key& key) {
        const auto [found, added] = places_.try_emplace(key, entries_.size());
        if (added) entries_.emplace_back(key, 0);
        return entries_[found->second].second;
    }

    std::vector<Entry> entries_;
    std::unordered_map<Key, std::size_t> places_;
};

}  // namespace qor
