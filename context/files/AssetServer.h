#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "context/files/EmbeddedFileTable.h"

namespace qor::context {

struct AssetResponse {
    int status = 200;
    std::string contentType;
    std::string allowOrigin;
    std::string body;
};

// Answers requests to the page origin from the embedded files; every path
// that names no file gets the host page, so client-side routes load.
class AssetServer {
public:
    AssetServer(const EmbeddedFileTable& files, std::string pageOrigin);

    // Nothing only when even the host page is missing.
    std::optional<AssetResponse> answer(std::string_view uri) const;

private:
    const EmbeddedFileTable& files_;
    std::string pageOrigin_;
};

}  // namespace qor::context
