/*
 * Draws a number by rejection sampling over 32-bit words, looping until a word is accepted.
 */
#include "competition/helpers/RandomBelow.h"

#include <array>
#include <stdexcept>

namespace qor {

std::uint32_t randomBelow(RandomSource& random, std::uint32_t bound) {
    if (bound == 0) throw std::invalid_argument("randomBelow needs a bound greater than 0");
    if (bound == 1) return 0;
    constexpr std::uint64_t kWords = std::uint64_t{1} << 32;
    // For bound 10 the remainder is 6, so words from 4294967290 up are refused. A power of two
    // accepts all words, and that limit of 2^32 needs the 64-bit type.
    const std::uint64_t accepted = kWords - kWords % bound;
    std::array<std::uint8_t, 4> bytes{};
    while (true) {
        random.fill(bytes);
        const std::uint64_t word = std::uint64_t{bytes[0]} | std::uint64_t{bytes[1]} << 8 |
                                   std::uint64_t{bytes[2]} << 16 | std::uint64_t{bytes[3]} << 24;
        if (word < accepted) return static_cast<std::uint32_t>(word % bound);
    }
}

}  // namespace qor
