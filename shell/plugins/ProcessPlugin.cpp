/*
 * Restarts the program by stopping the plugins, spawning the executable and then quitting.
 */
#include "shell/plugins/ProcessPlugin.h"

#include "shell/app/Application.h"
#include "shell/services/Log.h"

namespace qor::shell {

void ProcessPlugin::addCommands(CommandRegistry& commands) {
    commands.add("plugin:process|restart", [this](const CommandCall&) {
        // Must come before the spawn: a new process that still found this instance listening would
        // hand its launch over and exit.
        app_->stopPlugins();
        gchar* argv[] = {const_cast<gchar*>(executable_.c_str()), nullptr};
        GError* error = nullptr;
        // With these flags GLib does not search PATH, so the executable needs its full path.
        if (!g_spawn_async(nullptr, argv, nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr, &error)) {
            const std::string reason = error ? error->message : "unknown error";
            if (error) g_error_free(error);
            throw CommandError("failed to restart: " + reason);
        }
        log(LogLevel::Info, "qor::process", "restarting");
        app_->quit();
    });
}

}  // namespace qor::shell
