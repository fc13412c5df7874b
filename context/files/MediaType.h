#pragma once

#include <string>
#include <string_view>

namespace qor::context {

// The served media type: recognised from the first bytes where the content
// has a known binary signature, else from the requested path's extension.
std::string mediaTypeFor(std::string_view requestedPath, std::string_view content);

}  // namespace qor::context
