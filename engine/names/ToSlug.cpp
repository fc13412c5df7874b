/*
 * Filters the trimmed, lower-cased code points of a text through a fixed ASCII alphabet, with
 * inner white space turned into underscores first so that it passes.
 */
#include "engine/names/ToSlug.h"

#include <algorithm>

#include "engine/names/CodePoints.h"
#include "engine/names/LowerCase.h"
#include "engine/names/WhiteSpace.h"

namespace qor {
namespace {

constexpr std::u32string_view kSlugPunctuation = U"-._~!$&'*+,=:@";

bool inSlugAlphabet(char32_t codePoint) {
    return (codePoint >= U'a' && codePoint <= U'z') || (codePoint >= U'0' && codePoint <= U'9') ||
           kSlugPunctuation.find(codePoint) != std::u32string_view::npos;
}

}  // namespace

std::string toSlug(std::string_view text) {
    std::string slug;
    for (const char32_t codePoint : text::toLowerCase(text::trimWhiteSpace(text::decodeUtf8(text)))) {
        const char32_t kept = text::isWhiteSpace(codePoint) ? U'_' : codePoint;
        // Everything in the alphabet is ASCII, so the cast to char loses nothing.
        if (inSlugAlphabet(kept)) slug += static_cast<char>(kept);
    }
    // This holds for an empty slug too.
    if (std::all_of(slug.begin(), slug.end(), [](char c) { return c == '.'; })) return {};
    return slug;
}

}  // namespace qor
