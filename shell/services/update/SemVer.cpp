/*
 * Parses semantic versions into numbers and identifier lists, writes them back as text and ranks
 * them. Parsing cuts the build part off first, then the pre-release, and reads what remains as
 * three dotted numbers; a part that breaks the rules makes the whole result empty. Comparison
 * walks the same parts from major to build and stops at the first difference. The rule against
 * leading zeros, kept while parsing, is what lets numeric pre-release identifiers be compared as
 * text.
 */
#include "shell/services/update/SemVer.h"

#include <algorithm>
#include <cctype>

namespace qor::shell {

namespace {

bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Refuses leading zeros, so 0 passes and 01 does not. The limit of 18 digits keeps the value
// within unsigned long long, so stoull cannot throw for range.
std::optional<unsigned long long> number(std::string_view text) {
    if (!allDigits(text) || (text.size() > 1 && text.front() == '0') || text.size() > 18) return std::nullopt;
    return std::stoull(std::string(text));
}

// Splits at dots and refuses empty pieces, so an empty text, a..b and a trailing dot all fail.
// Pre-releases pass true for numbersCanonical to refuse 01; build parts pass false and may hold
// it.
std::optional<std::vector<std::string>> identifiers(std::string_view text, bool numbersCanonical) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? dot : dot - start);
        if (part.empty()) return std::nullopt;
        for (const char c : part) {
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return std::nullopt;
        }
        if (numbersCanonical && allDigits(part) && part.size() > 1 && part.front() == '0') return std::nullopt;
        parts.emplace_back(part);
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

int compareIdentifier(const std::string& a, const std::string& b) {
    const bool numericA = allDigits(a);
    const bool numericB = allDigits(b);
    if (numericA && numericB) {
        // Without leading zeros the longer number is the larger one: 9 ranks below 10 by length,
        // where plain text order would put it above. This also works for numbers too long for an
        // integer type.
        if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
        return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    }
    if (numericA != numericB) return numericA ? -1 : 1;  // numbers rank below words
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

int compareIdentifiers(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const int order = compareIdentifier(a[i], b[i]);
        if (order != 0) return order;
    }
    // All shared positions are equal, so the longer list wins: alpha ranks below alpha.1.
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

int compareNumbers(unsigned long long a, unsigned long long b) {
    return a < b ? -1 : (a == b ? 0 : 1);
}

}  // namespace

std::string SemVer::text() const {
    std::string out = std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
    for (std::size_t i = 0; i < preRelease.size(); ++i) out += (i == 0 ? "-" : ".") + preRelease[i];
    for (std::size_t i = 0; i < build.size(); ++i) out += (i == 0 ? "+" : ".") + build[i];
    return out;
}

std::optional<SemVer> parseSemVer(std::string_view text) {
    if (!text.empty() && text.front() == 'v') text.remove_prefix(1);
    SemVer version;
    // The plus must be cut before looking for a dash, because a build part may hold dashes:
    // 1.2.3+a-b has no pre-release.
    const auto plus = text.find('+');
    if (plus != std::string_view::npos) {
        auto build = identifiers(text.substr(plus + 1), false);
        if (!build) return std::nullopt;
        version.build = std::move(*build);
        text = text.substr(0, plus);
    }
    const auto dash = text.find('-');
    if (dash != std::string_view::npos) {
        auto pre = identifiers(text.substr(dash + 1), true);
        if (!pre) return std::nullopt;
        version.preRelease = std::move(*pre);
        text = text.substr(0, dash);
    }
    const auto first = text.find('.');
    const auto second = first == std::string_view::npos ? first : text.find('.', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const auto major = number(text.substr(0, first));
    const auto minor = number(text.substr(first + 1, second - first - 1));
    const auto patch = number(text.substr(second + 1));
    if (!major || !minor || !patch) return std::nullopt;
    version.major = *major;
    version.minor = *minor;
    version.patch = *patch;
    return version;
}

int compareSemVer(const SemVer& a, const SemVer& b) {
    for (const int order :
         {compareNumbers(a.major, b.major), compareNumbers(a.minor, b.minor), compareNumbers(a.patch, b.patch)}) {
        if (order != 0) return order;
    }
    if (a.preRelease.empty() != b.preRelease.empty()) return a.preRelease.empty() ? 1 : -1;
    const int pre = compareIdentifiers(a.preRelease, b.preRelease);
    if (pre != 0) return pre;
    // A version with a build part ranks above the same one without, so 1.0.0 is below 1.0.0+1.
    if (a.build.empty() != b.build.empty()) return a.build.empty() ? -1 : 1;
    return compareIdentifiers(a.build, b.build);
}

}  // namespace qor::shell
