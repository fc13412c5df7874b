/*
 * Decides which addresses belong to the application and builds page addresses from paths.
 */
#include "shell/app/PageOrigin.h"

namespace qor::shell {

bool isPageOrigin(std::string_view uri) {
    if (!uri.starts_with(kPageOrigin)) return false;
    const std::string_view rest = uri.substr(kPageOrigin.size());
    // The origin must end here or be followed by a separator, so a longer host name that merely
    // begins with it does not match.
    return rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#';
}

bool isOwnDocument(std::string_view uri) {
    return isPageOrigin(uri) || uri.starts_with("blob:" + std::string(kPageOrigin) + "/") || uri == "about:blank";
}

std::string pageUrl(std::string_view path) {
    std::string url(kPageOrigin);
    if (!path.starts_with("/")) url += "/";
    url += path;
    return url;
}

}  // namespace qor::shell
