/*
 * Returns a copy of a node's options record without its "hash" member, leaving the node itself
 * unchanged.
 */
#include "boundary/importing/NodeOptions.h"

namespace qor::importing {

std::optional<Json> nodeOptions(const FileNode& node) {
    const std::optional<FileNode> options = node.optionalMember("options");
    if (!options) return std::nullopt;
    options->requireRecord();
    Json copy = options->json();
    copy.erase("hash");
    return copy;
}

}  // namespace qor::importing
