#pragma once

#include <string>
#include <string_view>

namespace qor::text {

// UTF-8 text as code points. An ill-formed byte sequence becomes U+FFFD, as a browser decodes it, so every text
// helper gives well-formed UTF-8 whatever bytes it was given.
std::u32string decodeUtf8(std::string_view utf8);

std::string encodeUtf8(std::u32string_view codePoints);

}  // namespace qor::text
