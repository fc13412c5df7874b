/*
 * Turns the configuration text into an AppConfig in two passes. The first parses the text into a
 * JSON value and copies each required setting out of it, stopping with a ConfigError at the first
 * one that is missing or has the wrong type. The second scans the raw text again for repeated
 * member names, because the parsed value no longer shows them. Both passes must see the same text.
 */
#include "context/config/AppConfigParse.h"

#include "context/config/DuplicateMembers.h"
#include "engine/json/JsonText.h"

namespace qor::context {

// Callers must tell two results apart: a null pointer means no entry, while a pointer to a JSON
// null means the entry exists but was invalidated by parseAppConfig. The pointer reaches into
// plugins, so it lives no longer than this config.
const Json* AppConfig::pluginEntry(const std::string& name) const {
    if (!plugins.is_object()) return nullptr;
    const auto it = plugins.find(name);
    return it == plugins.end() ? nullptr : &*it;
}

namespace {

const Json& member(const Json& object, const char* key, const std::string& where) {
    if (!object.is_object() || !object.contains(key)) throw ConfigError("missing setting " + where + key);
    return object.at(key);
}

std::string text(const Json& object, const char* key, const std::string& where = "") {
    const Json& value = member(object, key, where);
    if (!value.is_string()) throw ConfigError("setting " + where + key + " must be a text");
    return value.get<std::string>();
}

int dimension(const Json& object, const char* key, const std::string& where) {
    const Json& value = member(object, key, where);
    // The type test comes first, so 1280.0 or "1280" is refused before any conversion. The upper
    // bound of 100000 also ensures that the later conversion to int cannot overflow.
    if (!value.is_number_integer() || value.get<int64_t>() <= 0 || value.get<int64_t>() > 100000) {
        throw ConfigError("setting " + where + key + " must be a positive whole number");
    }
    return value.get<int>();
}

WindowConfig window(const Json& json) {
    const std::string where = "windows.";
    return WindowConfig{text(json, "label", where),         text(json, "url", where),
                        text(json, "title", where),         dimension(json, "width", where),
                        dimension(json, "height", where),   dimension(json, "minWidth", where),
                        dimension(json, "minHeight", where)};
}

}  // namespace

AppConfig parseAppConfig(std::string_view configText) {
    const Json json = parseJson(configText);
    AppConfig config;
    config.productName = text(json, "productName");
    config.version = text(json, "version");
    config.identifier = text(json, "identifier");
    const Json& windows = member(json, "windows", "");
    if (!windows.is_array()) throw ConfigError("setting windows must be a list");
    for (const Json& entry : windows) config.windows.push_back(window(entry));
    const Json& csp = member(json, "contentSecurityPolicy", "");
    // The member must be present even when no policy is wanted: an explicit null leaves the
    // optional empty, while leaving the member out throws.
    if (!csp.is_null()) config.contentSecurityPolicy = text(json, "contentSecurityPolicy");
    const Json& bundle = member(json, "bundle", "");
    for (const Json& icon : member(bundle, "icons", "bundle.")) config.icons.push_back(icon.get<std::string>());
    config.minimumSystem = text(bundle, "minimumSystem", "bundle.");
    const Json& plugins = member(json, "plugins", "");
    if (!plugins.is_object()) throw ConfigError("setting plugins must be an object");
    config.plugins = plugins;
    // A plugin entry that names a member twice is invalid for its plugin;
    // anywhere else it is a broken configuration.
    for (const std::vector<std::string>& path : objectsWithDuplicateMembers(configText)) {
        // The path names the object holding the repeat. For {"plugins":{"a":{"b":{"x":1,"x":2}}}}
        // it is plugins, a, b, so the whole entry "a" becomes null. A repeat directly inside
        // plugins has a path of length one and throws instead.
        if (path.size() >= 2 && path[0] == "plugins") {
            config.plugins[path[1]] = nullptr;
            continue;
        }
        std::string where;
        for (const std::string& name : path) where += (where.empty() ? "" : ".") + name;
        throw ConfigError("duplicate member in setting " + (where.empty() ? std::string("(top level)") : where));
    }
    const Json& package = member(json, "package", "");
    config.package = PackageInfo{text(package, "name", "package."), text(package, "version", "package."),
                                 text(package, "packageName", "package."), text(package, "authors", "package."),
                                 text(package, "description", "package.")};
    return config;
}

}  // namespace qor::context
