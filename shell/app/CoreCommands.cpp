/*
 * Registers the commands with which a page lists, focuses and opens application windows. Each
 * handler reads its arguments from the call, acts on the Application and resolves the reply, while
 * bad input is raised as a CommandError.
 */
#include "shell/app/CoreCommands.h"

#include "shell/app/Application.h"

namespace qor::shell {

namespace {

// A missing or null size gives the fallback. Values from 1 to 100000 are accepted and cut to whole
// pixels, so 800.9 becomes 800 and 0.5 is refused.
int dimension(const Json& options, const char* key, int fallback) {
    if (!options.contains(key) || options.at(key).is_null()) return fallback;
    const Json& value = options.at(key);
    // The type is tested first, because reading a non-number as double would throw a JSON error
    // instead.
    if (!value.is_number() || value.get<double>() < 1 || value.get<double>() > 100000) {
        throw CommandError(std::string("invalid window ") + key);
    }
    return static_cast<int>(value.get<double>());
}

std::string text(const Json& options, const char* key, const std::string& fallback) {
    if (!options.contains(key) || options.at(key).is_null()) return fallback;
    if (!options.at(key).is_string()) throw CommandError(std::string("invalid window ") + key);
    return options.at(key).get<std::string>();
}

}  // namespace

// The handlers keep a reference to app, so it must live as long as the registry.
void addCoreCommands(Application& app, CommandRegistry& commands) {
    commands.add("plugin:window|get_all_windows", [&app](const CommandCall& call) {
        Json labels = Json::array();
        for (const std::string& label : app.windowLabels()) labels.push_back(label);
        call.reply->resolve(labels);
    });
    commands.add("plugin:window|set_focus", [&app](const CommandCall& call) {
        const std::string label = call.args.at("label").get<std::string>();
        GtkWindow* window = app.window(label);
        if (window == nullptr) throw CommandError("window not found");
        gtk_window_deiconify(window);
        gtk_window_present(window);
        call.reply->resolve(nullptr);
    });
    commands.add("plugin:webview|create_webview_window", [&app](const CommandCall& call) {
        const Json& options = call.args.at("options");
        const std::string label = text(options, "label", "");
        // The empty fallback lets one check refuse both a missing and an empty label.
        if (label.empty()) throw CommandError("a window needs a label");
        const std::string url = text(options, "url", "index.html");
        // Only pages of the embedded files open as application windows.
        if (url.find("://") != std::string::npos || url.starts_with("//")) {
            throw CommandError("a window shows a path of the application, not " + url);
        }
        // The two zeros mean no minimum size. createWindow throws for a label already in use, and
        // then the reply is not resolved.
        app.createWindow(WindowShape{label, url, text(options, "title", app.context().config.productName),
                                    dimension(options, "width", 800), dimension(options, "height", 600), 0, 0});
        call.reply->resolve(nullptr);
    });
}

}  // namespace qor::shell
