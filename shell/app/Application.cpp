/*
 * Hosts the web pages in GTK windows and answers their requests through a custom URI scheme. Call
 * build before run: it collects scripts and commands, creates the shared web context and
 * initialises the plugins, while run opens the windows and enters the GTK loop. A request goes to
 * serveCommand or serveAsset by its path, and command replies return to the main thread through
 * post. Windows with a label and windows opened by a page are kept in separate lists, and the loop
 * ends when both are empty.
 */
#include "shell/app/Application.h"

#include <glib-unix.h>
#include <libsoup/soup.h>

#include <algorithm>
#include <csignal>
#include <utility>

#include "engine/json/JsonText.h"
#include "shell/app/CoreCommands.h"
#include "shell/app/PageOrigin.h"
#include "shell/bridge/BridgeScript.h"
#include "shell/services/Log.h"
#include "shell/services/UrlOpener.h"

namespace qor::shell {

namespace {

constexpr const char* kLogTarget = "qor::app";

std::string dataFolder(const gchar* base, const std::string& identifier) {
    gchar* path = g_build_filename(base, identifier.c_str(), nullptr);
    std::string result(path);
    g_free(path);
    return result;
}

// Answers the request with an in-memory body. Each GLib object is released here once the next one
// holds it; the headers are not, because the response takes ownership of them.
void finish(WebKitURISchemeRequest* request, int status, const char* contentType, std::string body,
            const std::string& allowOrigin) {
    const gsize size = body.size();
    // The bytes are copied because the stream can be read after body is gone. For an empty body
    // g_memdup2 returns null, which GBytes accepts with size 0.
    GBytes* bytes = g_bytes_new_take(g_memdup2(body.data(), size), size);
    GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
    g_bytes_unref(bytes);
    WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, static_cast<gint64>(size));
    g_object_unref(stream);
    webkit_uri_scheme_response_set_status(response, static_cast<guint>(status), nullptr);
    webkit_uri_scheme_response_set_content_type(response, contentType);
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(headers, "Content-Type", contentType);
    soup_message_headers_append(headers, "Access-Control-Allow-Origin", allowOrigin.c_str());
    webkit_uri_scheme_response_set_http_headers(response, headers);
    webkit_uri_scheme_request_finish_with_response(request, response);
    g_object_unref(response);
}

std::string readBody(WebKitURISchemeRequest* request) {
    GInputStream* stream = webkit_uri_scheme_request_get_http_body(request);
    std::string body;
    if (stream == nullptr) return body;
    char buffer[65536];
    while (true) {
        const gssize got = g_input_stream_read(stream, buffer, sizeof buffer, nullptr, nullptr);
        // Zero is the end of the stream and a negative value a read error; both end the loop with
        // the bytes read so far.
        if (got <= 0) break;
        body.append(buffer, static_cast<std::size_t>(got));
    }
    g_object_unref(stream);
    return body;
}

gboolean runPosted(gpointer data) {
    auto* task = static_cast<std::function<void()>*>(data);
    (*task)();
    // Removing the source makes the task run once. GLib then calls deletePosted, which frees the
    // function that post allocated.
    return G_SOURCE_REMOVE;
}

void deletePosted(gpointer data) {
    delete static_cast<std::function<void()>*>(data);
}

}  // namespace

// The pointers are borrowed: GTK owns the window, and the window owns the view. The entry is
// dropped in forget when the window is destroyed.
struct Application::AppWindow {
    std::string label;
    GtkWidget* window = nullptr;
    WebKitWebView* view = nullptr;
};

// The asset server is built from the member context_, not from the moved-from parameter. This
// relies on context_ being declared before assets_ in the class.
Application::Application(context::ApplicationContext context, std::vector<std::unique_ptr<Plugin>> plugins)
    : context_(std::move(context)),
      plugins_(std::move(plugins)),
      assets_(*context_.webFiles, std::string(kPageOrigin)) {}

Application::~Application() {
    stopPlugins();
}

void Application::stopPlugins() {
    if (pluginsStopped_) return;
    // Set before the loop, so a plugin that leads back here during its shutdown does not start a
    // second round.
    pluginsStopped_ = true;
    for (const auto& plugin : plugins_) plugin->shutdown();
}

void Application::post(std::function<void()> task) {
    // The task is moved to the heap because it runs after this call returns. Default priority puts
    // it level with ordinary events instead of behind them, as the usual idle priority would.
    g_idle_add_full(G_PRIORITY_DEFAULT, runPosted, new std::function<void()>(std::move(task)), deletePosted);
}

void Application::build() {
    if (!gtk_init_check(nullptr, nullptr)) throw AppBuildError("failed to initialize the window system");
    // The bridge script goes first in the list, ahead of the scripts the plugins contribute.
    scripts_.emplace_back(bridgeScript());
    addCoreCommands(*this, commands_);
    for (const auto& plugin : plugins_) {
        for (std::string& script : plugin->startupScripts()) scripts_.push_back(std::move(script));
        plugin->addCommands(commands_);
    }

    // One persistent store for every window, so all pages share their storage.
    const std::string& identifier = context_.config.identifier;
    // The temporary folder strings live until the end of this call, which is long enough for
    // GObject to copy them.
    WebKitWebsiteDataManager* data = webkit_website_data_manager_new(
        "base-data-directory", dataFolder(g_get_user_data_dir(), identifier).c_str(), "base-cache-directory",
        dataFolder(g_get_user_cache_dir(), identifier).c_str(), nullptr);
    webContext_ = webkit_web_context_new_with_website_data_manager(data);
    g_object_unref(data);
    const std::string scheme(kScheme);
    // The handler keeps a plain pointer to this object, so the Application has to outlive the
    // requests of its web context.
    webkit_web_context_register_uri_scheme(webContext_, scheme.c_str(), onSchemeRequest, this, nullptr);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(webContext_);
    // Pages of a custom scheme count as secure and may take part in cross-origin requests only
    // when the scheme is registered for it.
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());

    // Initialisation comes after the commands and the web context exist, so a plugin can rely on
    // both.
    for (const auto& plugin : plugins_) plugin->initialize(*this);

    // A polite stop ends the loop, so plugins close their sockets and files.
    for (const int signal : {SIGTERM, SIGINT}) {
        // GLib runs this callback from the main loop and not inside the signal handler, so it may
        // call GTK. The source stays installed, and a repeated signal stops at the check in quit.
        g_unix_signal_add(
            signal,
            +[](gpointer self) -> gboolean {
                static_cast<Application*>(self)->quit();
                return G_SOURCE_CONTINUE;
            },
            this);
    }
}

void Application::run() {
    // Posted so that the windows are created once the loop is running. The catch stays inside the
    // task because an exception must not pass through the C frames of GTK.
    post([this] {
        try {
            for (const context::WindowConfig& config : context_.config.windows) {
                createWindow(WindowShape{config.label, config.url, config.title, config.width, config.height,
                                        config.minWidth, config.minHeight});
            }
        } catch (const std::exception& error) {
            g_printerr("Failed to setup app: %s\n", error.what());
            std::exit(101);
        }
    });
    gtk_main();
}

void Application::quit() {
    // Several paths lead here, such as a signal and the last window closing; gtk_main_quit must be
    // called just once for the one running loop.
    if (quitting_) return;
    quitting_ = true;
    gtk_main_quit();
}

std::vector<std::string> Application::windowLabels() const {
    std::vector<std::string> labels;
    for (const auto& window : windows_) labels.push_back(window->label);
    return labels;
}

// Finds windows by label only, so a window that a page opened itself is not found. An unknown
// label gives null.
GtkWindow* Application::window(std::string_view label) const {
    for (const auto& window : windows_) {
        if (window->label == label) return GTK_WINDOW(window->window);
    }
    return nullptr;
}

WebKitWebView* Application::webView(std::string_view label) const {
    for (const auto& window : windows_) {
        if (window->label == label) return window->view;
    }
    return nullptr;
}

// Builds a new manager on each call; the caller owns the reference and has to release it.
WebKitUserContentManager* Application::appScripts() const {
    WebKitUserContentManager* manager = webkit_user_content_manager_new();
    for (const std::string& source : scripts_) {
        // A window the page opens shares its opener's scripts in WebKit; it
        // has an opener, application windows never do.
        const std::string gated = "if (window.opener === null) {\n" + source + "\n}";
        WebKitUserScript* script =
            webkit_user_script_new(gated.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                   WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
        webkit_user_content_manager_add_script(manager, script);
        webkit_user_script_unref(script);
    }
    return manager;
}

// Everything here happens in one step on the main thread. The window is therefore listed in
// windows_ before its page can send a command, which callerLabel needs to recognise it.
void Application::createWindow(const WindowShape& shape) {
    if (window(shape.label) != nullptr)
        throw CommandError("a window with the label `" + shape.label + "` already exists");
    auto appWindow = std::make_unique<AppWindow>();
    appWindow->label = shape.label;
    appWindow->window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWindow* gtkWindow = GTK_WINDOW(appWindow->window);
    gtk_window_set_title(gtkWindow, shape.title.c_str());
    gtk_window_set_default_size(gtkWindow, shape.width, shape.height);
    // Zero means no minimum, so hints are set only when at least one side has one.
    if (shape.minWidth > 0 || shape.minHeight > 0) {
        GdkGeometry geometry{};
        geometry.min_width = shape.minWidth;
        geometry.min_height = shape.minHeight;
        gtk_window_set_geometry_hints(gtkWindow, nullptr, &geometry, GDK_HINT_MIN_SIZE);
    }
    WebKitUserContentManager* scripts = appScripts();
    // The context and the script manager can be given to a web view only at construction, hence
    // g_object_new with properties.
    appWindow->view = WEBKIT_WEB_VIEW(
        g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", webContext_, "user-content-manager", scripts, nullptr));
    g_object_unref(scripts);
    // Connected before the load below, so the first navigation goes through the policy check too.
    watchNavigation(appWindow->view);
    g_signal_connect(appWindow->view, "close", G_CALLBACK(onViewClosed), nullptr);
    gtk_container_add(GTK_CONTAINER(appWindow->window), GTK_WIDGET(appWindow->view));
    g_signal_connect(appWindow->window, "destroy", G_CALLBACK(onWindowDestroyed), this);
    webkit_web_view_load_uri(appWindow->view, pageUrl(shape.url).c_str());
    gtk_widget_show_all(appWindow->window);
    log(LogLevel::Info, kLogTarget, "window `" + shape.label + "` opened");
    windows_.push_back(std::move(appWindow));
}

void Application::watchNavigation(WebKitWebView* view) {
    g_signal_connect(view, "decide-policy", G_CALLBACK(onDecidePolicy), this);
    g_signal_connect(view, "create", G_CALLBACK(onCreate), this);
}

// Addresses the opener does not take are dropped silently. A failed launch is only logged, because
// the caller is a WebKit signal handler with nobody to report to.
void Application::openOutside(const std::string& uri) {
    if (!isOpenableUrl(uri)) return;
    try {
        openWithDefaultHandler(uri);
    } catch (const std::exception& error) {
        log(LogLevel::Warn, kLogTarget, error.what());
    }
}

gboolean Application::onDecidePolicy(WebKitWebView* /*view*/, WebKitPolicyDecision* decision,
                                     WebKitPolicyDecisionType type, gpointer self) {
    // Returning FALSE leaves other decisions, such as those about responses, to WebKit's default.
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
        type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
        return FALSE;
    }
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const std::string uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    // The application's own documents proceed. For a new window this is what leads WebKit on to
    // onCreate.
    if (isOwnDocument(uri)) return FALSE;
    // Another origin never replaces the application; links go to the system.
    webkit_policy_decision_ignore(decision);
    static_cast<Application*>(self)->openOutside(uri);
    return TRUE;
}

GtkWidget* Application::onCreate(WebKitWebView* view, WebKitNavigationAction* /*action*/, gpointer self) {
    // A window the page opens itself (for example a document to print): no
    // start-up scripts, no bridge.
    auto* app = static_cast<Application*>(self);
    WebKitUserContentManager* none = webkit_user_content_manager_new();
    // Relating the view to its opener is required by WebKit for views returned from this signal.
    // The new view gets the same navigation checks as application windows.
    auto* plain = WEBKIT_WEB_VIEW(
        g_object_new(WEBKIT_TYPE_WEB_VIEW, "related-view", view, "user-content-manager", none, nullptr));
    g_object_unref(none);
    app->watchNavigation(plain);
    // The view gets its window only when WebKit reports it ready. The window then joins
    // plainWindows_, so it keeps the application running even after the labelled windows are
    // closed.
    g_signal_connect(plain, "ready-to-show", G_CALLBACK(+[](WebKitWebView* shown, gpointer data) {
                         auto* owner = static_cast<Application*>(data);
                         GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
                         gtk_window_set_default_size(GTK_WINDOW(window), 1024, 768);
                         gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(shown));
                         g_signal_connect(window, "destroy", G_CALLBACK(onWindowDestroyed), owner);
                         owner->plainWindows_.push_back(window);
                         gtk_widget_show_all(window);
                     }),
                     app);
    g_signal_connect(plain, "close", G_CALLBACK(onViewClosed), nullptr);
    return GTK_WIDGET(plain);
}

void Application::onViewClosed(WebKitWebView* view, gpointer /*unused*/) {
    // A view that has no window yet is its own top level, so the check below leaves it alone.
    // Destroying a window leads on to onWindowDestroyed and forget.
    GtkWidget* top = gtk_widget_get_toplevel(GTK_WIDGET(view));
    if (GTK_IS_WINDOW(top)) gtk_widget_destroy(top);
}

void Application::onWindowDestroyed(GtkWidget* widget, gpointer self) {
    static_cast<Application*>(self)->forget(widget);
}

// Serves both kinds of window, so both lists are searched; the list that does not hold the window
// stays as it is.
void Application::forget(GtkWidget* window) {
    std::erase_if(windows_, [window](const std::unique_ptr<AppWindow>& known) { return known->window == window; });
    std::erase(plainWindows_, window);
    if (windows_.empty() && plainWindows_.empty()) quit();
}

void Application::onSchemeRequest(WebKitURISchemeRequest* request, gpointer self) {
    auto* app = static_cast<Application*>(self);
    const std::string path = webkit_uri_scheme_request_get_path(request);
    if (path.starts_with(kCommandPath)) {
        app->serveCommand(request);
    } else {
        app->serveAsset(request);
    }
}

void Application::serveAsset(WebKitURISchemeRequest* request) {
    const auto answer = assets_.answer(webkit_uri_scheme_request_get_uri(request));
    if (!answer) {
        // Without an answer the load fails with an error instead of a page with a status.
        GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "asset not found");
        webkit_uri_scheme_request_finish_error(request, error);
        g_error_free(error);
        return;
    }
    finish(request, answer->status, answer->contentType.c_str(), answer->body, answer->allowOrigin);
}

// Returns an empty label for a caller that is not recognised. That includes views opened by a
// page, which are not in windows_.
std::string Application::callerLabel(WebKitURISchemeRequest* request) const {
    // The label comes from our own mapping of web views, and only a page of
    // the application's own origin is answered.
    WebKitWebView* view = webkit_uri_scheme_request_get_web_view(request);
    const gchar* pageUri = view ? webkit_web_view_get_uri(view) : nullptr;
    if (pageUri == nullptr || !isPageOrigin(pageUri)) return "";
    SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request);
    const char* origin = headers ? soup_message_headers_get_one(headers, "Origin") : nullptr;
    // A missing Origin header is accepted, but one that is present must match exactly.
    if (origin != nullptr && std::string_view(origin) != kPageOrigin) return "";
    for (const auto& window : windows_) {
        if (window->view == view) return window->label;
    }
    return "";
}

void Application::serveCommand(WebKitURISchemeRequest* request) {
    CommandCall call;
    const std::string path = webkit_uri_scheme_request_get_path(request);
    // Command names arrive percent-encoded: "plugin%3Awindow%7Cset_focus" becomes
    // "plugin:window|set_focus". A malformed escape gives null and so an empty name.
    gchar* command = g_uri_unescape_string(path.c_str() + kCommandPath.size(), nullptr);
    call.command = command ? command : "";
    g_free(command);
    call.window = callerLabel(request);
    // The reply can come long after this handler returns, so the request is held here and released
    // after it has been answered.
    g_object_ref(request);
    // Created before the checks below, so that their rejections take the same path as a command's
    // own reply: 200 for success and 400 for failure.
    call.reply = std::make_shared<CommandReply>([request](bool ok, std::string text) {
        auto* held = request;
        // Replies may come from worker threads; WebKit is answered on the main thread.
        Application::post([held, ok, text = std::move(text)]() mutable {
            finish(held, ok ? 200 : 400, "application/json", std::move(text), std::string(kPageOrigin));
            g_object_unref(held);
        });
    });
    const char* method = webkit_uri_scheme_request_get_http_method(request);
    if (method == nullptr || std::string_view(method) != "POST") {
        call.reply->reject("commands are sent with POST");
        return;
    }
    SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request);
    const char* type = headers ? soup_message_headers_get_one(headers, "Content-Type") : nullptr;
    std::string body = readBody(request);
    // A raw body leaves no room for arguments, so these travel in two headers. A content type was
    // found, so headers cannot be null here.
    if (type != nullptr && std::string_view(type).starts_with("application/octet-stream")) {
        call.body = std::move(body);
        for (const char* name : {"path", "options"}) {
            const char* value = soup_message_headers_get_one(headers, name);
            if (value != nullptr) call.headers[name] = value;
        }
    } else if (!body.empty()) {
        try {
            call.args = parseJson(body);
        } catch (const std::exception&) {
            call.reply->reject("invalid args for command " + call.command);
            return;
        }
    }
    commands_.dispatch(*context_.grants, call);
}

}  // namespace qor::shell
