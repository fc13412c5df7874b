#pragma once

#include <algorithm>
#include <set>
#include <vector>

namespace qor::streams {

// Filters that keep a stream from answering again for changes of other records.
template <class Id>
auto sameId(const Id& id) {
    return [id](const Id& changed) { return changed == id; };
}

template <class Id>
bool holds(const std::vector<Id>& ids, const Id& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Against a set: a stream may follow thousands of ids, and every change asks.
template <class Id>
bool holdsAny(const std::vector<Id>& ids, const std::set<Id>& wanted) {
    return std::any_of(ids.begin(), ids.end(), [&wanted](const Id& id) { return wanted.count(id) > 0; });
}

}  // namespace qor::streams
