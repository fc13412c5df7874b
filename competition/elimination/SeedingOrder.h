#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace qor {

// The standard seeding order of a ranked list whose length is a power of
// two: consecutive places form the first-round pairs, so the best meets the
// worst and the two best can meet only in the final (for 8: 1, 8, 5, 4, 3, 6, 7, 2).
// Blocks of width 1, 2, 4 ... are dealt alternately from the front and, reversed,
// from the back; the second half is reversed at the end.
template <class T>
std::vector<T> seedingOrder(std::vector<T> places) {
    const std::size_t half = places.size() / 2;
    for (std::size_t width = 1; width < half; width *= 2) {
        std::vector<T> dealt;
        dealt.reserve(places.size());
        std::size_t front = 0;
        std::size_t back = places.size();
        while (front < back) {
            for (std::size_t taken = 0; taken < width && front < back; ++taken) dealt.push_back(places[front++]);
            const std::size_t blockStart = back >= front + width ? back - width : front;
            for (std::size_t index = back; index > blockStart; --index) dealt.push_back(places[index - 1]);
            back = blockStart;
        }
        places = std::move(dealt);
    }
    std::vector<T> ordered(places.begin(), places.begin() + static_cast<std::ptrdiff_t>(half));
    ordered.insert(ordered.end(), places.rbegin(), places.rend() - static_cast<std::ptrdiff_t>(half));
    return ordered;
}

}  // namespace qor
