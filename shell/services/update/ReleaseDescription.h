#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "shell/services/update/SemVer.h"

namespace qor::shell {

// This program's member of a release description's "platforms".
inline constexpr std::string_view kUpdatePlatform = "linux-x86_64";

struct ReleaseDescription {
    SemVer version;
    std::string notes;
    std::optional<std::string> pubDate;
    std::string url;
    std::string signature;
    Json raw;
};

// Reads the updater endpoint's answer; throws CommandError with the reason.
ReleaseDescription parseReleaseDescription(std::string_view text);

bool isRfc3339DateTime(std::string_view text);

}  // namespace qor::shell
