#include "engine/names/WhiteSpace.h"

#include "engine/names/CodePoints.h"

namespace qor::text {

bool isWhiteSpace(char32_t codePoint) {
    switch (codePoint) {
        case 0x0009:  // tab
        case 0x000A:  // line feed
        case 0x000B:  // vertical tab
        case 0x000C:  // form feed
        case 0x000D:  // carriage return
        case 0x0020:
        case 0x00A0:  // no-break space
        case 0x1680:  // ogham space mark
        case 0x2028:  // line separator
        case 0x2029:  // paragraph separator
        case 0x202F:  // narrow no-break space
        case 0x205F:  // medium mathematical space
        case 0x3000:  // ideographic space
        case 0xFEFF:  // byte order mark
            return true;
        default:
            return codePoint >= 0x2000 && codePoint <= 0x200A;  // en quad to hair space
    }
}

std::u32string_view trimWhiteSpace(std::u32string_view text) {
    std::size_t first = 0;
    std::size_t end = text.size();
    while (first < end && isWhiteSpace(text[first])) ++first;
    while (end > first && isWhiteSpace(text[end - 1])) --end;
    return text.substr(first, end - first);
}

std::string trimWhiteSpace(std::string_view utf8) {
    return encodeUtf8(trimWhiteSpace(decodeUtf8(utf8)));
}

std::u32string collapseWhiteSpace(std::u32string_view text) {
    std::u32string collapsed;
    bool inWhiteSpace = false;
    for (const char32_t codePoint : trimWhiteSpace(text)) {
        if (isWhiteSpace(codePoint)) {
            inWhiteSpace = true;
            continue;
        }
        if (inWhiteSpace) collapsed += U' ';
        inWhiteSpace = false;
        collapsed += codePoint;
    }
    return collapsed;
}

std::string collapseWhiteSpace(std::string_view utf8) {
    return encodeUtf8(collapseWhiteSpace(decodeUtf8(utf8)));
}

}  // namespace qor::text
