/*
 * Matches greedily with one remembered star, so it needs neither recursion nor extra memory.
 */
#include "context/grants/GlobPattern.h"

#include <cstddef>

namespace qor::context {

bool matchesGlob(std::string_view pattern, std::string_view text) {
    std::size_t p = 0;
    std::size_t t = 0;
    std::size_t starAt = std::string_view::npos;
    std::size_t resumeAt = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            resumeAt = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (starAt != std::string_view::npos) {
            // On a mismatch the latest star takes in one more character and matching restarts
            // behind it. For "*ab" on "aab", the star first matches nothing, fails at the second
            // "a", then takes one "a" and succeeds.
            p = starAt + 1;
            t = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace qor::context
