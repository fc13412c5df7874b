/*
 * Finds a file by hashing its key to a bucket, using that bucket's seed to hash again to a slot,
 * and decompressing the stream the slot describes. The table owns none of its arrays, so they must
 * outlive it.
 */
#include "context/files/EmbeddedFileTable.h"

#include "context/files/BrotliStream.h"
#include "context/files/PerfectHash.h"

namespace qor::context {

EmbeddedFileTable::EmbeddedFileTable(std::span<const EmbeddedEntry> slots, std::span<const std::uint32_t> seeds,
                                     const unsigned char* blob)
    : slots_(slots), seeds_(seeds), blob_(blob) {}

std::optional<std::span<const unsigned char>> EmbeddedFileTable::compressed(std::string_view key) const {
    // Both sizes serve as divisors in the hash functions, so an empty table has to leave before
    // them.
    if (slots_.empty() || seeds_.empty()) return std::nullopt;
    const auto bucketCount = static_cast<std::uint32_t>(seeds_.size());
    const auto slotCount = static_cast<std::uint32_t>(slots_.size());
    const EmbeddedEntry& entry = slots_[perfectHashSlot(key, seeds_[perfectHashBucket(key, bucketCount)], slotCount)];
    // An unknown key also lands on some slot, so only this comparison tells a hit from a miss.
    if (entry.key != key) return std::nullopt;
    return std::span<const unsigned char>(blob_ + entry.offset, entry.size);
}

std::optional<std::string> EmbeddedFileTable::get(std::string_view key) const {
    const auto stream = compressed(key);
    if (!stream) return std::nullopt;
    return brotliDecompress(*stream);
}

}  // namespace qor::context
