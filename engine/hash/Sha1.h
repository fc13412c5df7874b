#pragma once

#include <string>
#include <string_view>

namespace qor {

// SHA-1 of the bytes as 40 lower-case hexadecimal characters. Our own, so that every build computes it the same way.
std::string sha1Hex(std::string_view bytes);

}  // namespace qor
