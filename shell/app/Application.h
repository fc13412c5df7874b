#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "context/ApplicationContext.h"
#include "context/files/AssetServer.h"
#include "shell/app/Plugin.h"
#include "shell/app/WindowShape.h"
#include "shell/bridge/CommandRegistry.h"

namespace qor::shell {

class AppBuildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The application framework around the web views: the window system, one
// shared web context serving the embedded files, the windows by label, the
// command bridge and the plugins.
class Application {
public:
    Application(context::ApplicationContext context, std::vector<std::unique_ptr<Plugin>> plugins);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Starts the window system and initialises the plugins; throws AppBuildError.
    void build();
    // Opens the configured windows and runs the event loop until the
    // application quits.
    void run();

    const context::ApplicationContext& context() const { return context_; }
    const std::vector<std::unique_ptr<Plugin>>& plugins() const { return plugins_; }

    // Main thread only.
    std::vector<std::string> windowLabels() const;
    GtkWindow* window(std::string_view label) const;
    WebKitWebView* webView(std::string_view label) const;
    // An application window: start-up scripts, bridge and grants by its label.
    // Throws CommandError when the label is taken.
    void createWindow(const WindowShape& shape);
    // Opens an off-origin link target outside the application, when it is one
    // of the schemes the opener takes.
    void openOutside(const std::string& uri);
    void quit();
    // Shuts every plugin down once (their sockets and files closed).
    void stopPlugins();

    // Any thread: runs the task on the main thread.
    static void post(std::function<void()> task);

private:
    struct AppWindow;

    static void onSchemeRequest(WebKitURISchemeRequest* request, gpointer self);
    static gboolean onDecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                   gpointer self);
    static GtkWidget* onCreate(WebKitWebView* view, WebKitNavigationAction* action, gpointer self);
    static void onViewClosed(WebKitWebView* view, gpointer unused);
    static void onWindowDestroyed(GtkWidget* widget, gpointer self);

    void serveAsset(WebKitURISchemeRequest* request);
    void serveCommand(WebKitURISchemeRequest* request);
    std::string callerLabel(WebKitURISchemeRequest* request) const;
    WebKitUserContentManager* appScripts() const;
    void watchNavigation(WebKitWebView* view);
    void forget(GtkWidget* window);

    context::ApplicationContext context_;
    std::vector<std::unique_ptr<Plugin>> plugins_;
    context::AssetServer assets_;
    CommandRegistry commands_;
    std::vector<std::string> scripts_;
    WebKitWebContext* webContext_ = nullptr;
    std::vector<std::unique_ptr<AppWindow>> windows_;
    std::vector<GtkWidget*> plainWindows_;
    bool quitting_ = false;
    bool pluginsStopped_ = false;
};

}  // namespace qor::shell
