/*
 * Lower-cases text by looking up one code point after another in the sorted case tables. Both
 * code-point forms hand each index to lowerCaseAt, which reports its result through a callback, so
 * the plain and the tracked form share one mapping and differ only in what they store. The whole
 * text travels with the index because a capital sigma depends on its neighbours.
 */
#include "engine/names/LowerCase.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>

#include "engine/names/CaseTables.h"
#include "engine/names/CodePoints.h"

namespace qor::text {
namespace {

constexpr char32_t kCapitalSigma = 0x03A3;
constexpr char32_t kSmallSigma = 0x03C3;
constexpr char32_t kFinalSigma = 0x03C2;

bool inRanges(std::span<const CodePointRange> ranges, char32_t codePoint) {
    // The search finds the first range that starts after the code point, so only the range before
    // it can hold it. This relies on sorted ranges without overlap; at begin() there is no range
    // before.
    const auto after =
        std::upper_bound(ranges.begin(), ranges.end(), codePoint,
                         [](char32_t value, const CodePointRange& range) { return value < range.first; });
    return after != ranges.begin() && codePoint <= std::prev(after)->last;
}

bool isCased(char32_t codePoint) {
    return inRanges(casedRanges(), codePoint);
}

bool isCaseIgnorable(char32_t codePoint) {
    return inRanges(caseIgnorableRanges(), codePoint);
}

char32_t singleLowerCase(char32_t codePoint) {
    const std::span<const LowerCaseRun> runs = lowerCaseRuns();
    const auto after = std::upper_bound(runs.begin(), runs.end(), codePoint,
                                        [](char32_t value, const LowerCaseRun& run) { return value < run.first; });
    if (after == runs.begin()) return codePoint;
    const LowerCaseRun& run = *std::prev(after);
    // A run from 0x0100 with step 2 and delta 1 would turn 0x0102 into 0x0103, while 0x0101 leaves
    // remainder 1 and stays as it is.
    if (codePoint > run.last || static_cast<std::int32_t>(codePoint - run.first) % run.step != 0) return codePoint;
    return static_cast<char32_t>(static_cast<std::int32_t>(codePoint) + run.delta);
}

// Skipping case-ignorable code points from `index` in direction `step`, is the next one a cased letter?
bool casedLetterNext(std::u32string_view text, std::size_t index, int step) {
    // The index is signed so that stepping back from 0 gives -1 and ends the loop instead of
    // wrapping round.
    for (auto i = static_cast<std::ptrdiff_t>(index) + step; i >= 0 && i < static_cast<std::ptrdiff_t>(text.size());
         i += step) {
        const char32_t codePoint = text[static_cast<std::size_t>(i)];
        if (!isCaseIgnorable(codePoint)) return isCased(codePoint);
    }
    return false;
}

bool endsWord(std::u32string_view text, std::size_t index) {
    // The sigma of "ΑΣ" is final; that of "ΣΑ" is not, nor is a lone "Σ", which has no cased
    // letter before it.
    return casedLetterNext(text, index, -1) && !casedLetterNext(text, index, 1);
}

// Appends the lower case of text[index]; the text around it decides the form of a capital sigma.
template <class Append>
void lowerCaseAt(std::u32string_view text, std::size_t index, Append append) {
    const char32_t codePoint = text[index];
    if (codePoint == kCapitalSigma) {
        append(endsWord(text, index) ? kFinalSigma : kSmallSigma);
        return;
    }
    const std::span<const ExpandedLowerCase> expanded = expandedLowerCases();
    const auto found = std::find_if(expanded.begin(), expanded.end(), [codePoint](const ExpandedLowerCase& entry) {
        return entry.codePoint == codePoint;
    });
    if (found == expanded.end()) {
        append(singleLowerCase(codePoint));
        return;
    }
    for (std::int32_t i = 0; i < found->length; ++i) append(found->lower[i]);
}

}  // namespace

std::u32string toLowerCase(std::u32string_view text) {
    std::u32string lower;
    lower.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index)
        lowerCaseAt(text, index, [&lower](char32_t codePoint) { lower += codePoint; });
    return lower;
}

std::string toLowerCase(std::string_view utf8) {
    return encodeUtf8(toLowerCase(decodeUtf8(utf8)));
}

TrackedLowerCase toTrackedLowerCase(std::u32string_view text) {
    TrackedLowerCase tracked;
    tracked.text.reserve(text.size());
    tracked.sourceIndex.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index) {
        // An expanded code point records its index once per result: U+0130 at index 4 adds 4
        // twice, which keeps sourceIndex as long as the text.
        lowerCaseAt(text, index, [&tracked, index](char32_t codePoint) {
            tracked.text += codePoint;
            tracked.sourceIndex.push_back(index);
        });
    }
    return tracked;
}

}  // namespace qor::text
