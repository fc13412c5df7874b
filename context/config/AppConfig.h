#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace qor::context {

struct WindowConfig {
    std::string label;
    std::string url;
    std::string title;
    int width = 0;
    int height = 0;
    int minWidth = 0;
    int minHeight = 0;
};

struct PackageInfo {
    std::string name;
    std::string version;
    std::string packageName;
    std::string authors;
    std::string description;
};

// The shell's whole configuration, fixed at build time. The plugin section
// stays JSON because each plugin reads its own entry.
struct AppConfig {
    std::string productName;
    std::string version;
    std::string identifier;
    std::vector<WindowConfig> windows;
    std::optional<std::string> contentSecurityPolicy;
    std::vector<std::string> icons;
    std::string minimumSystem;
    Json plugins = Json::object();
    PackageInfo package;

    // Null when the plugin has no entry.
    const Json* pluginEntry(const std::string& name) const;
};

}  // namespace qor::context
