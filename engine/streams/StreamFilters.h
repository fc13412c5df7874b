#pragma once

#include <algorithm>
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

template <class Id>
bool holdsAny(const std::vector<Id>& ids, const std::vector<Id>& wanted) {
    return std::any_of(ids.begin(), ids.end(), [&wanted](const Id& id) { return holds(wanted, id); });
}

}  // namespace qor::streams
