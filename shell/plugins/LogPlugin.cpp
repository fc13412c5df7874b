/*
 * Opens the log file at start-up and closes it at shutdown.
 */
#include "shell/plugins/LogPlugin.h"

#include <glib.h>

#include <filesystem>

#include "shell/app/Application.h"
#include "shell/services/Log.h"

namespace qor::shell {

void LogPlugin::initialize(Application& app) {
    const context::AppConfig& config = app.context().config;
    // Usually ~/.local/state/<identifier>/<productName>.log, unless XDG_STATE_HOME points
    // elsewhere.
    const std::filesystem::path file =
        std::filesystem::path(g_get_user_state_dir()) / config.identifier / (config.productName + ".log");
    // Started before the first record so that the start message reaches the file.
    startLogFile(file, kLogFileMaxBytes);
    log(LogLevel::Info, "qor::log", config.productName + " " + config.version + " started");
}

void LogPlugin::shutdown() {
    stopLogFile();
}

}  // namespace qor::shell
