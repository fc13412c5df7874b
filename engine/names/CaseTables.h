#pragma once

#include <cstdint>
#include <span>

namespace qor::text {

// Code points first, first + step, ... up to last lower-case to themselves plus delta.
struct LowerCaseRun {
    char32_t first;
    char32_t last;
    std::int32_t step;
    std::int32_t delta;
};

// A code point whose lower case is more than one code point (U+0130 gives "i" and U+0307).
struct ExpandedLowerCase {
    char32_t codePoint;
    char32_t lower[3];
    std::int32_t length;
};

struct CodePointRange {
    char32_t first;
    char32_t last;
};

// Sorted by code point, none overlapping; written by tools/unicode/generate_case_tables.py.
std::span<const LowerCaseRun> lowerCaseRuns();
std::span<const ExpandedLowerCase> expandedLowerCases();
// Cased letters that are not case-ignorable, and the case-ignorable ones: what the final-sigma rule looks at.
std::span<const CodePointRange> casedRanges();
std::span<const CodePointRange> caseIgnorableRanges();

}  // namespace qor::text
