#pragma once

#include <stdexcept>
#include <string>

#include "engine/json/Json.h"

namespace qor::shell {

// The own plugin's configuration record: which sport this build is for.
struct DesktopConfig {
    std::string sport;
};

class InvalidDesktopConfig : public std::runtime_error {
public:
    InvalidDesktopConfig() : std::runtime_error("invalid qor-desktop configuration") {}
};

// Accepts {"sport": "<text>"} (other members ignored) or ["<text>"].
DesktopConfig readDesktopConfig(const Json& entry);

}  // namespace qor::shell
