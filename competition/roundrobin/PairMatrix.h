#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "competition/roundrobin/KeyText.h"

namespace qor {

// Symmetric counters for every two of a fixed list of ids, such as how often
// two entries met. The ids are mapped to indices once; the counters are one
// flat table, row by row in the order of the ids.
template <class Key>
class PairMatrix {
public:
    // Every counter 0; an id given twice keeps its first place.
    void clear(const std::vector<Key>& ids) {
        places_.clear();
        for (const Key& id : ids) places_.try_emplace(id, places_.size());
        size_ = places_.size();
        counts_.assign(size_ * size_, 0);
    }

    void increment(const Key& a, const Key& b) { set(a, b, get(a, b) + 1); }

    void set(const Key& a, const Key& b, int value) {
        const std::size_t first = placeOf(a);
        const std::size_t second = placeOf(b);
        counts_[first * size_ + second] = value;
        counts_[second * size_ + first] = value;
    }

    int get(const Key& a, const Key& b) const { return counts_[placeOf(a) * size_ + placeOf(b)]; }

    bool exists(const Key& a, const Key& b) const { return places_.contains(a) && places_.contains(b); }

    // The counters of a against every id in the list's order; empty for an unknown id.
    std::span<const int> getRow(const Key& a) const {
        const auto found = places_.find(a);
        if (found == places_.end()) return {};
        return std::span<const int>(counts_).subspan(found->second * size_, size_);
    }

private:
    std::size_t placeOf(const Key& id) const {
        const auto found = places_.find(id);
        if (found == places_.end()) throw std::out_of_range("No pair counters for \"" + keyText(id) + "\"");
        return found->second;
    }

    std::unordered_map<Key, std::size_t> places_;
    std::size_t size_ = 0;
    std::vector<int> counts_;
};

}  // namespace qor
