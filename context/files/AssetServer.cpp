/*
 * Resolves a request URI to a decoded path, tries the candidate keys in order and answers with the
 * first file that decompresses. The table is held by reference and must outlive the server.
 */
#include "context/files/AssetServer.h"

#include <utility>

#include "context/files/MediaType.h"
#include "context/files/RequestPath.h"

namespace qor::context {

AssetServer::AssetServer(const EmbeddedFileTable& files, std::string pageOrigin)
    : files_(files), pageOrigin_(std::move(pageOrigin)) {}

std::optional<AssetResponse> AssetServer::answer(std::string_view uri) const {
    const std::string path = decodedRequestPath(uri);
    for (const std::string& key : lookupKeys(path)) {
        auto bytes = files_.get(key);
        // An unknown key and a stream that fails to decode look the same here; both move on to the
        // next candidate.
        if (!bytes) continue;
        AssetResponse response;
        // The type must be worked out before the bytes are moved into the body.
        response.contentType = mediaTypeFor(path, *bytes);
        response.allowOrigin = pageOrigin_;
        response.body = std::move(*bytes);
        return response;
    }
    return std::nullopt;
}

}  // namespace qor::context
