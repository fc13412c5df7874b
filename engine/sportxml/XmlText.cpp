/*
 * Decodes the text one character at a time and copies its bytes, replaces it with an entity or
 * drops it.
 */
#include "engine/sportxml/XmlText.h"

#include <cstddef>

#include "engine/json/Utf8.h"

namespace qor::xml {
namespace {

constexpr std::string_view kEncodedReplacementCharacter = "\xEF\xBF\xBD";

// The ranges leave out the surrogates D800 to DFFF as well as FFFE and FFFF.
bool isXmlCharacter(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// A null result tells the caller to copy the character's bytes unchanged.
const char* entityOf(char32_t c) {
    switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '\'':
            return "&apos;";
        case '"':
            return "&quot;";
        default:
            return nullptr;
    }
}

}  // namespace

std::string escapedText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        // decodeNext moves pos past the bytes it read, so start has to be saved to cut out exactly
        // those bytes.
        const std::size_t start = pos;
        const char32_t c = utf8::decodeNext(text, pos);
        const std::string_view bytes = text.substr(start, pos - start);
        // The decoder answers ill-formed bytes with U+FFFD; only a U+FFFD that was really written is kept.
        if (c == utf8::kReplacementCharacter && bytes != kEncodedReplacementCharacter) continue;
        if (!isXmlCharacter(c)) continue;
        if (const char* entity = entityOf(c)) {
            out += entity;
        } else {
            out += bytes;
        }
    }
    return out;
}

}  // namespace qor::xml
