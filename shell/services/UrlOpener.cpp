/*
 * Tells by its prefix whether a link may be opened, and opens links through GIO.
 * openWithDefaultHandler does not test the scheme itself, so callers need to ask isOpenableUrl
 * first.
 */
#include "shell/services/UrlOpener.h"

#include <gio/gio.h>

#include "shell/bridge/CommandCall.h"
#include "shell/services/Log.h"

namespace qor::shell {

bool isOpenableUrl(std::string_view url) {
    for (const std::string_view prefix : {"mailto:", "tel:", "http://", "https://"}) {
        if (url.starts_with(prefix)) return true;
    }
    return false;
}

void openWithDefaultHandler(const std::string& url) {
    GError* error = nullptr;
    if (!g_app_info_launch_default_for_uri(url.c_str(), nullptr, &error)) {
        // Copied here because g_error_free releases the message.
        const std::string reason = error ? error->message : "no handler";
        if (error) g_error_free(error);
        throw CommandError("failed to open " + url + ": " + reason);
    }
    // The address itself may carry private details; it is not logged.
    log(LogLevel::Info, "qor::opener", "opened a link with the default handler");
}

}  // namespace qor::shell
