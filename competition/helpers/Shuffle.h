#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "competition/helpers/RandomBelow.h"
#include "engine/ids/RandomSource.h"

namespace qor {

// Fisher-Yates from the back: every order equally likely, and the same random
// bytes give the same order natively and in WebAssembly.
template <class T>
void shuffleInPlace(std::vector<T>& list, RandomSource& random) {
    for (std::size_t remaining = list.size(); remaining > 1; --remaining) {
        const std::size_t pick = randomBelow(random, static_cast<std::uint32_t>(remaining));
        std::swap(list[remaining - 1], list[pick]);
    }
}

template <class T>
std::vector<T> shuffle(std::vector<T> list, RandomSource& random) {
    shuffleInPlace(list, random);
    return list;
}

}  // namespace qor
