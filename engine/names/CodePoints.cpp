/*
 * Converts between UTF-8 and code points one at a time; decodeNext moves the position past what it
 * read, and that is what ends the decoding loop.
 */
#include "engine/names/CodePoints.h"

#include "engine/json/Utf8.h"

namespace qor::text {

std::u32string decodeUtf8(std::string_view utf8) {
    std::u32string codePoints;
    codePoints.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) codePoints += utf8::decodeNext(utf8, pos);
    return codePoints;
}

std::string encodeUtf8(std::u32string_view codePoints) {
    std::string utf8;
    utf8.reserve(codePoints.size());
    for (const char32_t codePoint : codePoints) utf8::append(utf8, codePoint);
    return utf8;
}

}  // namespace qor::text
