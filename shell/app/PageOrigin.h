#pragma once

#include <string>
#include <string_view>

namespace qor::shell {

inline constexpr std::string_view kScheme = "qor";
inline constexpr std::string_view kPageOrigin = "qor://localhost";
// Commands travel as POST requests below this path of the page origin.
inline constexpr std::string_view kCommandPath = "/__qor_ipc/";

bool isPageOrigin(std::string_view uri);
// Where a page may navigate its own frame: the page origin and its blobs.
bool isOwnDocument(std::string_view uri);
// The embedded-file URL of a window's page, e.g. "index.html" or "/display".
std::string pageUrl(std::string_view path);

}  // namespace qor::shell
