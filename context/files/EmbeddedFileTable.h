#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qor::context {

// One stored file: its key and where its Brotli stream lies in the blob.
// Files with identical contents share one stream.
struct EmbeddedEntry {
    std::string_view key;
    std::uint32_t offset;
    std::uint32_t size;
};

// The web build, compressed at build time into a constant blob, with a
// perfect-hash index: a lookup hashes twice and compares one stored key.
class EmbeddedFileTable {
public:
    EmbeddedFileTable(std::span<const EmbeddedEntry> slots, std::span<const std::uint32_t> seeds,
                      const unsigned char* blob);

    std::optional<std::span<const unsigned char>> compressed(std::string_view key) const;
    // The decompressed bytes; nothing for an unknown key or a broken stream.
    std::optional<std::string> get(std::string_view key) const;
    std::size_t size() const { return slots_.size(); }

private:
    std::span<const EmbeddedEntry> slots_;
    std::span<const std::uint32_t> seeds_;
    const unsigned char* blob_;
};

// The web files of this build (generated).
const EmbeddedFileTable& webFiles();

}  // namespace qor::context
