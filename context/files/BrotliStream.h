#pragma once

#include <optional>
#include <span>
#include <string>

namespace qor::context {

// Decodes one whole Brotli stream; nothing when it is damaged or cut short.
std::optional<std::string> brotliDecompress(std::span<const unsigned char> stream);

}  // namespace qor::context
