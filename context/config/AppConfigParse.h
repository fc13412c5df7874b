#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "context/config/AppConfig.h"

namespace qor::context {

class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the shell's configuration file; a missing or mistyped setting throws
// ConfigError naming it.
AppConfig parseAppConfig(std::string_view text);

}  // namespace qor::context
