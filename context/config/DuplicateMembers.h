#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qor::context {

// The member paths of the objects in a JSON text that name a member twice
// (a parsed value silently keeps only one of them). Malformed text gives none;
// the parser reports it.
std::vector<std::vector<std::string>> objectsWithDuplicateMembers(std::string_view text);

}  // namespace qor::context
