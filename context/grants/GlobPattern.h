#pragma once

#include <string_view>

namespace qor::context {

// "*" stands for any run of characters; everything else matches itself.
bool matchesGlob(std::string_view pattern, std::string_view text);

}  // namespace qor::context
