#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace qor {

// Set operations on id lists; results keep the order in which elements are first met.

// Every element of b is in a.
template <class T>
bool containsAll(const std::vector<T>& a, const std::vector<T>& b) {
    const std::unordered_set<T> present(a.begin(), a.end());
    return std::all_of(b.begin(), b.end(), [&present](const T& element) { return present.contains(element); });
}

// Some element of b is in a.
template <class T>
bool containsAny(const std::vector<T>& a, const std::vector<T>& b) {
    const std::unordered_set<T> present(a.begin(), a.end());
    return std::any_of(b.begin(), b.end(), [&present](const T& element) { return present.contains(element); });
}

// The elements of a that are not in b.
template <class T>
std::vector<T> difference(const std::vector<T>& a, const std::vector<T>& b) {
    const std::unordered_set<T> excluded(b.begin(), b.end());
    std::vector<T> rest;
    std::copy_if(a.begin(), a.end(), std::back_inserter(rest),
                 [&excluded](const T& element) { return !excluded.contains(element); });
    return rest;
}

// Every element of any list, once.
template <class T>
std::vector<T> unionOf(const std::vector<std::vector<T>>& lists) {
    std::unordered_set<T> seen;
    std::vector<T> merged;
    for (const auto& list : lists) {
        for (const T& element : list) {
            if (seen.insert(element).second) merged.push_back(element);
        }
    }
    return merged;
}

// The elements found in more than one of the lists, once each.
template <class T>
std::vector<T> inSeveralLists(const std::vector<std::vector<T>>& lists) {
    std::unordered_map<T, std::size_t> listCount;
    std::vector<T> order;
    for (const auto& list : lists) {
        std::unordered_set<T> counted;
        for (const T& element : list) {
            if (!counted.insert(element).second) continue;
            if (listCount[element]++ == 0) order.push_back(element);
        }
    }
    std::vector<T> shared;
    std::copy_if(order.begin(), order.end(), std::back_inserter(shared),
                 [&listCount](const T& element) { return listCount.at(element) > 1; });
    return shared;
}

// The first record of each id.
template <class R>
std::vector<R> uniqueById(const std::vector<R>& records) {
    using Id = decltype(R::id);
    std::unordered_set<Id> seen;
    std::vector<R> unique;
    for (const R& record : records) {
        if (seen.insert(record.id).second) unique.push_back(record);
    }
    return unique;
}

}  // namespace qor
