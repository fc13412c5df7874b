/*
 * Answers permission questions from a map fixed at construction. The default is refusal: an
 * unknown command or an empty pattern list gives false.
 */
#include "context/grants/GrantTable.h"

#include <algorithm>
#include <utility>

#include "context/grants/GlobPattern.h"

namespace qor::context {

namespace {

bool anyMatches(const std::vector<std::string>& patterns, std::string_view text) {
    return std::any_of(patterns.begin(), patterns.end(),
                       [text](const std::string& pattern) { return matchesGlob(pattern, text); });
}

}  // namespace

GrantTable::GrantTable(std::map<std::string, Grant, std::less<>> grants) : grants_(std::move(grants)) {}

bool GrantTable::allows(std::string_view command, std::string_view windowLabel) const {
    // The map's std::less<> comparator lets a string_view be looked up without building a
    // temporary string.
    const auto it = grants_.find(command);
    if (it == grants_.end()) return false;
    // Window and webview patterns are tested against the same label, and one match in either list
    // is enough.
    return anyMatches(it->second.windows, windowLabel) || anyMatches(it->second.webviews, windowLabel);
}

bool GrantTable::urlInScope(std::string_view command, std::string_view url) const {
    const auto it = grants_.find(command);
    // An empty scope matches no URL, so false can mean an unknown command, a command without a
    // scope or a URL outside it.
    return it != grants_.end() && anyMatches(it->second.urlScope, url);
}

}  // namespace qor::context
