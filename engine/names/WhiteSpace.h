#pragma once

#include <string>
#include <string_view>

namespace qor::text {

// White space as JavaScript's trim and \s know it: the Unicode space separators, the line terminators, tab,
// vertical tab, form feed and U+FEFF (but not U+0085).
bool isWhiteSpace(char32_t codePoint);

std::u32string_view trimWhiteSpace(std::u32string_view text);
std::string trimWhiteSpace(std::string_view utf8);

// Trims and puts one blank (U+0020) in place of every run of white space.
std::u32string collapseWhiteSpace(std::u32string_view text);
std::string collapseWhiteSpace(std::string_view utf8);

}  // namespace qor::text
