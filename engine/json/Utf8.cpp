/*
 * Decodes and encodes UTF-8 one character at a time. decodeNext classifies the lead byte through
 * describeLead, then checks and gathers the continuation bytes; ill-formed input yields the
 * replacement character instead of an error. append does the reverse for a single code point. A
 * caller loops on decodeNext with a position that it moves forward.
 */
#include "engine/json/Utf8.h"

#include <cstdint>

namespace qor::utf8 {
namespace {

struct LeadByte {
    int continuationBytes;
    // Range allowed for the first continuation byte; it excludes overlong forms, surrogates and values past U+10FFFF.
    std::uint8_t secondMin;
    std::uint8_t secondMax;
};

bool describeLead(std::uint8_t byte, LeadByte& lead) {
    if (byte >= 0xC2 && byte <= 0xDF) {
        lead = {1, 0x80, 0xBF};
    } else if (byte == 0xE0) {
        lead = {2, 0xA0, 0xBF};
    } else if (byte == 0xED) {
        // Tested before the E1 to EF range, which contains 0xED. The limit 0x9F ends this lead at
        // U+D7FF, just below the surrogates.
        lead = {2, 0x80, 0x9F};
    } else if (byte >= 0xE1 && byte <= 0xEF) {
        lead = {2, 0x80, 0xBF};
    } else if (byte == 0xF0) {
        lead = {3, 0x90, 0xBF};
    } else if (byte >= 0xF1 && byte <= 0xF3) {
        lead = {3, 0x80, 0xBF};
    } else if (byte == 0xF4) {
        lead = {3, 0x80, 0x8F};
    } else {
        // Covers stray continuation bytes (80 to BF), C0 and C1, and F5 to FF, none of which can
        // start a character.
        return false;
    }
    return true;
}

}  // namespace

// Requires pos < text.size(), as the first byte is read unchecked. At least that byte is consumed,
// even on failure.
char32_t decodeNext(std::string_view text, std::size_t& pos) {
    const auto first = static_cast<std::uint8_t>(text[pos++]);
    if (first < 0x80) return first;
    LeadByte lead;
    if (!describeLead(first, lead)) return kReplacementCharacter;
    // Strips the length marker from the lead byte: with two continuation bytes the mask is 0x7F >>
    // 3 = 0x0F, so E2 leaves 2.
    char32_t codePoint = first & (0x7F >> (lead.continuationBytes + 1));
    for (int i = 0; i < lead.continuationBytes; ++i) {
        if (pos == text.size()) return kReplacementCharacter;
        const auto byte = static_cast<std::uint8_t>(text[pos]);
        const std::uint8_t min = i == 0 ? lead.secondMin : 0x80;
        const std::uint8_t max = i == 0 ? lead.secondMax : 0xBF;
        // The offending byte is not consumed, so the next call reads it afresh: E2 41 gives the
        // replacement character and then "A".
        if (byte < min || byte > max) return kReplacementCharacter;
        codePoint = (codePoint << 6) | (byte & 0x3F);
        ++pos;
    }
    return codePoint;
}

// Picks the shortest form by size and does not check the code point. U+20AC falls in the
// three-byte branch and becomes E2 82 AC.
void append(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace qor::utf8
