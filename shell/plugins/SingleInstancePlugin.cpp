/*
 * Lets the first process listen on a per-user socket while later ones send it their launch and
 * exit. Initialisation therefore ends either with a listener or with the end of the process.
 */
#include "shell/plugins/SingleInstancePlugin.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "shell/app/Application.h"
#include "shell/services/Log.h"

namespace qor::shell {

namespace {

constexpr const char* kTarget = "qor::single-instance";

Launch thisLaunch() {
    Launch launch;
    std::error_code error;
    launch.workingDirectory = std::filesystem::current_path(error).string();
    // Arguments are separated by NUL bytes and include the program name, so "app\0--x\0" gives
    // "app" and "--x".
    std::ifstream cmdline("/proc/self/cmdline", std::ios::binary);
    std::string argument;
    while (std::getline(cmdline, argument, '\0')) launch.arguments.push_back(argument);
    return launch;
}

}  // namespace

SingleInstancePlugin::SingleInstancePlugin(SecondLaunch onSecondLaunch) : onSecondLaunch_(std::move(onSecondLaunch)) {}

void SingleInstancePlugin::initialize(Application& app) {
    const std::filesystem::path socket =
        singleInstanceSocketPath(app.context().config.identifier, std::getenv("XDG_RUNTIME_DIR"), getuid());
    // The folder must exist with the right ownership before the socket in it is used.
    ensurePrivateFolder(socket.parent_path(), getuid());
    if (handOverLaunch(socket, thisLaunch())) {
        log(LogLevel::Info, kTarget, "another instance is running; handed this launch over");
        // Exits from within initialize, so later plugins are not initialised in this process.
        std::exit(0);
    }
    // The callback refers to app and this plugin, so both must outlive the listener.
    listener_ = std::make_unique<SingleInstanceListener>(socket, [this, &app](Launch launch) {
        log(LogLevel::Info, kTarget, "a second launch was handed over");
        onSecondLaunch_(app, std::move(launch));
    });
}

void SingleInstancePlugin::shutdown() {
    // There is no listener if initialize has not got that far.
    if (listener_) listener_->stop();
}

}  // namespace qor::shell
