#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qor::context {

// The path of a request URI without query and fragment, one trailing "/"
// dropped, percent-decoded as UTF-8 (invalid sequences become U+FFFD).
std::string decodedRequestPath(std::string_view uri);

// The table keys tried for a decoded path, in order, ending with the host page.
std::vector<std::string> lookupKeys(std::string_view decodedPath);

// Bytes as UTF-8, every invalid sequence replaced by U+FFFD.
std::string utf8Lossy(std::string_view bytes);

}  // namespace qor::context
