#pragma once

#include <string>
#include <string_view>

namespace qor {

// A text as it appears in a public result-page address: trimmed, lower case, white space as "_", and only a to z,
// 0 to 9 and - . _ ~ ! $ & ' * + , = : @ kept ("Émile" loses its first letter). Dots alone give an empty slug.
std::string toSlug(std::string_view text);

}  // namespace qor
