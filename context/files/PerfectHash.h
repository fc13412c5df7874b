#pragma once

#include <cstdint>
#include <string_view>

namespace qor::context {

// The hash behind the embedded-file table. The generator and the lookup must
// agree on it, so both include this one definition.
constexpr std::uint64_t perfectHash(std::string_view key, std::uint32_t seed) {
    std::uint64_t hash = 14695981039346656037ull ^ (static_cast<std::uint64_t>(seed) * 0x9E3779B97F4A7C15ull);
    for (const char c : key) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    hash ^= hash >> 33;
    return hash;
}

// First level: which bucket's seed to use; second level: the slot.
constexpr std::uint32_t perfectHashBucket(std::string_view key, std::uint32_t bucketCount) {
    return static_cast<std::uint32_t>(perfectHash(key, 0) % bucketCount);
}

constexpr std::uint32_t perfectHashSlot(std::string_view key, std::uint32_t seed, std::uint32_t slotCount) {
    return static_cast<std::uint32_t>(perfectHash(key, seed) % slotCount);
}

}  // namespace qor::context
