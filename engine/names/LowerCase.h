#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qor::text {

// Lower case as JavaScript's toLowerCase gives it: the full mappings (U+0130 becomes "i" and U+0307, so the length
// may change) and a capital sigma at the end of a word becoming the final form.
std::u32string toLowerCase(std::u32string_view text);
std::string toLowerCase(std::string_view utf8);

// The lower case with, for each of its code points, the index of the code point it came from: a place found in the
// lower case maps back to the same place in the text.
struct TrackedLowerCase {
    std::u32string text;
    std::vector<std::size_t> sourceIndex;
};

TrackedLowerCase toTrackedLowerCase(std::u32string_view text);

}  // namespace qor::text
