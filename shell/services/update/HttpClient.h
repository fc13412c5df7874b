#pragma once

#include <string>
#include <vector>

namespace qor::shell {

struct HttpResponse {
    long status = 0;
    std::string body;
};

struct HttpRequest {
    std::string url;
    std::vector<std::string> headers;
    std::string userAgent;
    // Empty: the system's trust store. Test builds name their own authority.
    std::string certificateAuthority;
};

// A blocking HTTPS GET with certificates verified and proxies taken from the
// environment and the desktop's settings. Throws CommandError on a transport
// failure.
HttpResponse httpGet(const HttpRequest& request);

}  // namespace qor::shell
