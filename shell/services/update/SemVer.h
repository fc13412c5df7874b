#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qor::shell {

// A semantic version; a leading "v" is ignored. Ordered by major, minor and
// patch, then a release above its pre-releases, then the build part.
struct SemVer {
    unsigned long long major = 0;
    unsigned long long minor = 0;
    unsigned long long patch = 0;
    std::vector<std::string> preRelease;
    std::vector<std::string> build;

    std::string text() const;
};

std::optional<SemVer> parseSemVer(std::string_view text);
// Negative, zero or positive like a three-way comparison.
int compareSemVer(const SemVer& a, const SemVer& b);

}  // namespace qor::shell
