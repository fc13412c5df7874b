#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qor::utf8 {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the character that starts at `pos` and moves `pos` past it. An ill-formed sequence (stray continuation
// byte, overlong form, encoded surrogate, beyond U+10FFFF, cut short) gives U+FFFD and skips its longest valid
// prefix, at least one byte, as browsers' text decoders do; so a JavaScript string is what any byte string maps to.
char32_t decodeNext(std::string_view text, std::size_t& pos);

void append(std::string& out, char32_t codePoint);

}  // namespace qor::utf8
