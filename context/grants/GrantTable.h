#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qor::context {

struct Grant {
    std::vector<std::string> windows;   // label patterns
    std::vector<std::string> webviews;  // label patterns besides the windows
    std::vector<std::string> urlScope;  // empty: the command takes no URL
};

// Which window may call which shell command, resolved at build time.
class GrantTable {
public:
    explicit GrantTable(std::map<std::string, Grant, std::less<>> grants);

    bool allows(std::string_view command, std::string_view windowLabel) const;
    // A URL argument of a scoped command must match one of its patterns.
    bool urlInScope(std::string_view command, std::string_view url) const;
    std::size_t size() const { return grants_.size(); }
    bool contains(std::string_view command) const { return grants_.find(command) != grants_.end(); }

private:
    std::map<std::string, Grant, std::less<>> grants_;
};

const GrantTable& builtInGrants();

}  // namespace qor::context
