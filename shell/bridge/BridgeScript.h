#pragma once

#include <string_view>

namespace qor::shell {

// Gives application windows window.__QOR_IPC__.invoke(command, args, options):
// a POST to the page origin, JSON arguments or raw bytes, resolving to the
// command's JSON result and rejecting with its error text.
std::string_view bridgeScript();

}  // namespace qor::shell
