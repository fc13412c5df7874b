/*
 * Expands a compact list of command groups into the grant table the shell consults. Each group and
 * command pair becomes one map key, and each key gets its own Grant holding the same window
 * labels. The table is built on the first request and shared from then on. A command absent from
 * the list has no entry, and GrantTable refuses it.
 */
#include <initializer_list>
#include <string>

#include "context/grants/GrantTable.h"

namespace qor::context {

namespace {

// Pointers to string literals are enough here, since literals last for the whole program; the map
// makes its own string copies.
struct GroupCommands {
    const char* group;
    std::initializer_list<const char*> commands;
};

// The union of the permission sets this build grants; every command to both
// windows, the opener's URL commands narrowed to four schemes.
constexpr const char* kWindows[] = {"display", "main"};
// Glob patterns for matchesGlob: the trailing star accepts any remainder, so only the start of the
// URL is restricted.
constexpr const char* kOpenerScope[] = {"mailto:*", "tel:*", "http://*", "https://*"};

// Adding a name here grants the command to both windows at once. The built-in configuration test
// expects 105 commands in total, so a change to this list must update that count.
const std::initializer_list<GroupCommands> kGranted = {
    {"app",
     {"bundle_type", "identifier", "name", "register_listener", "remove_listener", "supports_multiple_windows",
      "version", "framework_version"}},
    {"dialog", {"save"}},
    {"event", {"emit", "emit_to", "listen", "unlisten"}},
    {"fs", {"open", "write", "write_file"}},
    {"image", {"from_bytes", "from_path", "new", "rgba", "size"}},
    {"menu",
     {"append",
      "create_default",
      "get",
      "insert",
      "is_checked",
      "is_enabled",
      "items",
      "new",
      "popup",
      "prepend",
      "remove",
      "remove_at",
      "set_accelerator",
      "set_as_app_menu",
      "set_as_help_menu_for_nsapp",
      "set_as_window_menu",
      "set_as_windows_menu_for_nsapp",
      "set_checked",
      "set_enabled",
      "set_icon",
      "set_text",
      "text"}},
    {"opener", {"open_url", "reveal_item_in_dir"}},
    {"path", {"basename", "dirname", "extname", "is_absolute", "join", "normalize", "resolve", "resolve_directory"}},
    {"process", {"restart"}},
    {"resources", {"close"}},
    {"tray",
     {"get_by_id", "new", "remove_by_id", "set_icon", "set_icon_as_template", "set_icon_with_as_template", "set_menu",
      "set_show_menu_on_left_click", "set_temp_dir_path", "set_title", "set_tooltip", "set_visible"}},
    {"updater", {"check", "download", "download_and_install", "install"}},
    {"webview",
     {"create_webview_window", "get_all_webviews", "internal_toggle_devtools", "webview_position", "webview_size"}},
    {"window",
     {"activity_name",
      "available_monitors",
      "current_monitor",
      "cursor_position",
      "get_all_windows",
      "inner_position",
      "inner_size",
      "internal_toggle_maximize",
      "is_always_on_top",
      "is_closable",
      "is_decorated",
      "is_enabled",
      "is_focused",
      "is_fullscreen",
      "is_maximizable",
      "is_maximized",
      "is_minimizable",
      "is_minimized",
      "is_resizable",
      "is_visible",
      "monitor_from_point",
      "outer_position",
      "outer_size",
      "primary_monitor",
      "scale_factor",
      "scene_identifier",
      "set_focus",
      "theme",
      "title"}},
};

GrantTable makeBuiltInGrants() {
    std::map<std::string, Grant, std::less<>> grants;
    for (const GroupCommands& group : kGranted) {
        for (const char* command : group.commands) {
            Grant grant;
            grant.windows.assign(std::begin(kWindows), std::end(kWindows));
            // The names are wrapped in std::string because comparing two const char pointers would
            // compare addresses, not characters. Other commands keep an empty scope, for which
            // urlInScope returns false on any URL.
            if (std::string(group.group) == "opener" && std::string(command) == "open_url") {
                grant.urlScope.assign(std::begin(kOpenerScope), std::end(kOpenerScope));
            }
            // The key has the form "plugin:dialog|save", and lookups must spell it exactly so.
            // With emplace, a command listed twice in a group would keep its first grant.
            grants.emplace(std::string("plugin:") + group.group + "|" + command, std::move(grant));
        }
    }
    return GrantTable(std::move(grants));
}

}  // namespace

const GrantTable& builtInGrants() {
    // A function-local static is initialised once, even when several threads call at the same
    // time, and the returned reference stays valid until the program shuts down.
    static const GrantTable table = makeBuiltInGrants();
    return table;
}

}  // namespace qor::context
