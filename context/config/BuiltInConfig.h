#pragma once

#include <string_view>

namespace qor::context {

// The configuration file compiled into this build. Each build variant links
// its own small library that defines these two.
std::string_view builtInConfigFileName();
std::string_view builtInConfigText();

}  // namespace qor::context
