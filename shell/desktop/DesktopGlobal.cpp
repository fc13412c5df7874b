/*
 * Decides whether updates are offered and builds the script that publishes the desktop settings.
 */
#include "shell/desktop/DesktopGlobal.h"

#include <cstdlib>

#include "engine/json/JsonText.h"

namespace qor::shell {

bool updatesOffered() {
#ifdef QOR_DISTRIBUTION_PACKAGE
    return false;
#else
    return std::getenv("FLATPAK_ID") == nullptr;
#endif
}

std::string desktopStartupScript(const DesktopConfig& config, bool updates) {
    Json global = Json::object();
    global["sport"] = config.sport;
    global["updates"] = updates;
    // JSON serialisation escapes quotes in the sport, keeping it inside its string literal.
    return "window.__QOR_DESKTOP__ = Object.freeze(" + toJsonText(global) + ");";
}

}  // namespace qor::shell
