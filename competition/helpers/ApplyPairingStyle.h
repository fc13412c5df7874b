#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "competition/helpers/PairingStyle.h"
#include "competition/helpers/Shuffle.h"
#include "engine/ids/RandomSource.h"
#include "engine/json/Json.h"
#include "engine/records/UnreachableCaseError.h"

namespace qor {

namespace pairing_detail {

template <class T>
std::vector<std::vector<T>> consecutiveChunks(const std::vector<T>& list, std::size_t count, std::size_t size) {
    std::vector<std::vector<T>> chunks(count);
    for (std::size_t index = 0; index < count * size; ++index) chunks[index / size].push_back(list[index]);
    return chunks;
}

}  // namespace pairing_detail

// Cuts a ranked list into chunks of `size` (teams, or pairs of opponents).
// With k whole chunks, the elements after the first k * size form one more,
// shorter chunk when keepRest is set, and are dropped otherwise.
template <class T>
std::vector<std::vector<T>> applyPairingStyle(const std::vector<T>& list, PairingStyle style, std::size_t size,
                                              bool keepRest, RandomSource& random) {
    if (size == 0) throw std::invalid_argument("The chunk size must be greater than 0");
    const std::size_t count = list.size() / size;
    const std::size_t used = count * size;
    std::vector<std::vector<T>> chunks;
    switch (style) {
        case PairingStyle::FirstWithSecond:
            chunks = pairing_detail::consecutiveChunks(list, count, size);
            break;
        case PairingStyle::FirstWithMiddle:
            // Chunk a takes a, a + k, a + 2k ...
            chunks.resize(count);
            for (std::size_t index = 0; index < used; ++index) chunks[index % count].push_back(list[index]);
            break;
        case PairingStyle::FirstWithLast:
            // `size` runs of k, every run after the first reversed; chunk c takes the c-th of each run.
            chunks.resize(count);
            for (std::size_t run = 0; run < size; ++run) {
                for (std::size_t c = 0; c < count; ++c) {
                    const std::size_t inRun = run == 0 ? c : count - 1 - c;
                    chunks[c].push_back(list[run * count + inRun]);
                }
            }
            break;
        case PairingStyle::Random: {
            const std::vector<T> drawn = shuffle(std::vector<T>(list.begin(), list.begin() + used), random);
            chunks = pairing_detail::consecutiveChunks(drawn, count, size);
            break;
        }
        case PairingStyle::Lhm:
        case PairingStyle::FirstHalfWithRandom: {
            // The k best head their chunks; the next ones are drawn as their partners.
            const std::vector<T> partners = shuffle(std::vector<T>(list.begin() + count, list.begin() + used), random);
            chunks.resize(count);
            for (std::size_t head = 0; head < count; ++head) {
                chunks[head].push_back(list[head]);
                for (std::size_t seat = 1; seat < size; ++seat)
                    chunks[head].push_back(partners[head * (size - 1) + seat - 1]);
            }
            break;
        }
        default:
            throw UnreachableCaseError(Json(static_cast<int>(style)));
    }
    if (keepRest && used < list.size()) chunks.emplace_back(list.begin() + used, list.end());
    return chunks;
}

}  // namespace qor
