/*
 * Assembles the program and holds its start-up error handling. The context comes first, since the
 * page configuration is read from it; then the plugin list is put together, and both move into the
 * Application, which is built and run. A StartupFailure from any of these steps reaches the one
 * handler that prints it and exits.
 */
#include "shell/Run.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "shell/ContextThread.h"
#include "shell/StartupFailure.h"
#include "shell/app/Application.h"
#include "shell/desktop/DesktopConfig.h"
#include "shell/desktop/DesktopGlobal.h"
#include "shell/platform/ShellSeams.h"
#include "shell/plugins/DesktopPlugin.h"
#include "shell/plugins/DialogPlugin.h"
#include "shell/plugins/FsPlugin.h"
#include "shell/plugins/LogPlugin.h"
#include "shell/plugins/OpenerPlugin.h"
#include "shell/plugins/ProcessPlugin.h"
#include "shell/plugins/SingleInstancePlugin.h"
#include "shell/plugins/UpdaterPlugin.h"

namespace qor::shell {

namespace {

// A missing entry is thrown as the same exception as an unreadable one, so both end in one message
// naming the configuration file.
DesktopConfig ownConfig(const context::ApplicationContext& context) {
    const Json* entry = context.config.pluginEntry("qor-desktop");
    try {
        if (entry == nullptr) throw InvalidDesktopConfig();
        return readDesktopConfig(*entry);
    } catch (const InvalidDesktopConfig&) {
        throw StartupFailure(context.configFileName + " needs plugins.qor-desktop.sport");
    }
}

// Brings the main window forward; the new launch's arguments are not used.
void onSecondLaunch(Application& app, Launch /*launch*/) {
    // Posting moves the GTK calls to the main thread. The task does nothing when no main window is
    // open.
    Application::post([&app] {
        GtkWindow* main = app.window("main");
        if (main == nullptr) return;
        gtk_window_deiconify(main);
        gtk_window_present(main);
    });
}

}  // namespace

void run() {
    try {
        context::ApplicationContext context = buildContextOnWorker();
        const DesktopConfig desktop = ownConfig(context);
        // Asked once, so the start-up script and the updater plugin below follow the same answer.
        const bool updates = updatesOffered();

        ShellSeams seams = makeShellSeams();
        // The dialog and file system plugins hold the same object, so both work on one set of
        // chosen paths.
        auto chosen = std::make_shared<ChosenPaths>();
        std::vector<std::unique_ptr<Plugin>> plugins;
        plugins.push_back(std::make_unique<SingleInstancePlugin>(onSecondLaunch));
        plugins.push_back(std::make_unique<LogPlugin>());
        plugins.push_back(std::make_unique<DialogPlugin>(std::move(seams.saveDialog), chosen));
        plugins.push_back(std::make_unique<FsPlugin>(chosen));
        plugins.push_back(std::make_unique<OpenerPlugin>());
        plugins.push_back(std::make_unique<ProcessPlugin>(seams.executable));
        plugins.push_back(std::make_unique<DesktopPlugin>(desktopStartupScript(desktop, updates)));
        if (updates) plugins.push_back(std::make_unique<UpdaterPlugin>(seams.installFolder));
        for (auto& extra : seams.extraPlugins) plugins.push_back(std::move(extra));

        Application app(std::move(context), std::move(plugins));
        try {
            app.build();
        } catch (const std::exception& error) {
            // Wrapped so that the outer handler reports it. By the time that handler exits,
            // unwinding has destroyed the Application and so shut its plugins down.
            throw StartupFailure(std::string("error while running the qor desktop app: ") + error.what());
        }
        app.run();
    } catch (const StartupFailure& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        std::exit(kStartupFailureStatus);
    }
}

}  // namespace qor::shell
