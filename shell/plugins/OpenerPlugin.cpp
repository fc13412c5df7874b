/*
 * Opens links outside the application: the injected script catches suitable clicks and invokes the
 * command, which checks the address and passes it to the default handler.
 */
#include "shell/plugins/OpenerPlugin.h"

#include "shell/app/Application.h"
#include "shell/services/UrlOpener.h"

namespace qor::shell {

namespace {

// Also the key for the URL scope lookup. The script below spells the same name out, so both must
// change together.
constexpr const char* kOpenUrl = "plugin:opener|open_url";

// Bubbling phase on the window: runs after the page's own handlers and skips
// every click one of them has cancelled.
constexpr const char* kLinkScript = R"js((function () {
  window.addEventListener('click', function (event) {
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
    const anchor = event.target instanceof Element ? event.target.closest('a') : null;
    if (!anchor || !anchor.hasAttribute('href')) return;
    if (anchor.target !== '_blank' && !event.ctrlKey && !event.shiftKey) return;
    let url;
    try {
      url = new URL(anchor.href, window.location.href);
    } catch (error) {
      return;
    }
    if (!['http:', 'https:', 'mailto:', 'tel:'].includes(url.protocol)) return;
    event.preventDefault();
    window.__QOR_IPC__.invoke('plugin:opener|open_url', { url: url.href });
  });
})();)js";

}  // namespace

// A plain left click counts only for a link targeting _blank; with Ctrl or Shift held, other links
// count too. Relative addresses resolve to the page's own qor: scheme, which is not in the
// script's list, so those clicks stay with the page.
std::vector<std::string> OpenerPlugin::startupScripts() const {
    return {kLinkScript};
}

void OpenerPlugin::addCommands(CommandRegistry& commands) {
    commands.add(kOpenUrl, [this](const CommandCall& call) {
        // A missing url throws a Json exception, which dispatch reports as invalid arguments.
        const Json& url = call.args.at("url");
        if (!url.is_string()) throw CommandError("url must be a text");
        if (call.args.contains("with") && !call.args.at("with").is_null()) {
            throw CommandError("opening with a named program is not allowed");
        }
        const std::string text = url.get<std::string>();
        // The grant checked in dispatch covers only the command and window; this second check
        // covers the address itself.
        if (!app_->context().grants->urlInScope(kOpenUrl, text)) throw CommandError("Not allowed to open url " + text);
        openWithDefaultHandler(text);
        call.reply->resolve(nullptr);
    });
}

}  // namespace qor::shell
