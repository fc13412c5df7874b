/*
 * Serves test requests over a Unix socket and answers each with one line of JSON. A thread of its
 * own accepts a connection, reads and parses the request, then passes it through Application::post
 * to handle, so the socket thread itself makes no GTK or WebKit calls. The open connection travels
 * with the request and belongs to whoever must reply next, because answer both writes and closes
 * it. Script requests are answered later, from a callback. Shutdown stops the thread before it
 * releases the listening socket.
 */
#include "shell/testing/ProbePlugin.h"

#include <gdk/gdkx.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "engine/json/JsonText.h"
#include "shell/app/Application.h"
#include "shell/testing/ScriptedSaveDialog.h"

namespace qor::shell::testing {

namespace {

// Takes over the connection and closes it even when sending fails, so call it once per connection
// and do not use the descriptor afterwards.
void answer(int connection, const Json& reply) {
    const std::string line = toJsonText(reply) + "\n";
    std::size_t sent = 0;
    while (sent < line.size()) {
        // send may take only part of the line, hence the loop. MSG_NOSIGNAL turns a client that
        // has gone into an error return instead of a SIGPIPE that would end the process.
        const ssize_t n = send(connection, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
    close(connection);
}

// Carries the connection across the asynchronous script call; onScriptDone deletes it.
struct PendingScript {
    int connection;
};

void onScriptDone(GObject* source, GAsyncResult* result, gpointer data) {
    auto* pending = static_cast<PendingScript*>(data);
    GError* error = nullptr;
    JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(source), result, &error);
    if (value == nullptr) {
        answer(pending->connection, Json{{"error", error ? error->message : "script failed"}});
        if (error) g_error_free(error);
    } else {
        Json reply = Json::object();
        // Undefined has no JSON form, so it is reported as null. A script that returns 1 + 1 is
        // answered with {"ok":2}.
        if (jsc_value_is_undefined(value)) {
            reply["ok"] = nullptr;
        } else {
            gchar* text = jsc_value_to_json(value, 0);
            reply["ok"] = text ? Json::parse(text) : Json();
            g_free(text);
        }
        g_object_unref(value);
        answer(pending->connection, reply);
    }
    delete pending;
}

std::string pageUri(WebKitWebView* view) {
    const gchar* uri = webkit_web_view_get_uri(view);
    return uri ? uri : "";
}

}  // namespace

ProbePlugin::~ProbePlugin() {
    shutdown();
}

void ProbePlugin::initialize(Application& app) {
    app_ = &app;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket_.c_str(), sizeof address.sun_path - 1);
    // A socket file left by an earlier run would make bind fail, as the address would be in use.
    unlink(socket_.c_str());
    listenFd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0 || bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listenFd_, 8) != 0) {
        throw std::runtime_error("test probe cannot listen on " + socket_.string());
    }
    // Started last, so the thread finds listenFd_ already listening.
    thread_ = std::thread([this] { serve(); });
}

// Can run twice, as the destructor calls it again: the joinable and descriptor checks make the
// second run do nothing. Joining comes before closing so that serve cannot poll a closed
// descriptor.
void ProbePlugin::shutdown() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
    if (listenFd_ >= 0) {
        close(listenFd_);
        unlink(socket_.c_str());
        listenFd_ = -1;
    }
}

void ProbePlugin::serve() {
    while (!stopping_) {
        pollfd fd{listenFd_, POLLIN, 0};
        // The 100 ms limit lets the loop look at stopping_ regularly even when no client connects.
        if (poll(&fd, 1, 100) <= 0) continue;
        const int connection = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        std::string line;
        char c = 0;
        // A request ends at a newline, at end of input, after 5 seconds of silence or at 1 MiB (1
        // << 20 bytes). Connections are read one at a time, so a slow client holds up the next one
        // and also shutdown.
        while (line.size() < (1 << 20)) {
            pollfd in{connection, POLLIN, 0};
            if (poll(&in, 1, 5000) <= 0 || read(connection, &c, 1) != 1 || c == '\n') break;
            line.push_back(c);
        }
        Json request;
        try {
            request = Json::parse(line);
        } catch (const std::exception&) {
            answer(connection, Json{{"error", "bad request"}});
            continue;
        }
        Application::post([this, request, connection] { handle(request, connection); });
    }
}

void ProbePlugin::handle(const Json& request, int connection) {
    const std::string op = request.value("op", "");
    const std::string label = request.value("window", "main");
    // These two requests need no window, so they are answered before the lookup that can fail.
    if (op == "labels") {
        answer(connection, Json{{"ok", app_->windowLabels()}});
        return;
    }
    if (op == "lastSaveSuggestion") {
        answer(connection, Json{{"ok", ScriptedSaveDialog::lastSuggestion()}});
        return;
    }
    GtkWindow* window = app_->window(label);
    if (window == nullptr) {
        answer(connection, Json{{"error", "no window " + label}});
        return;
    }
    if (op == "eval") {
        const std::string body = request.value("script", "");
        // The script is run as a function body, so it needs a return statement to give a result.
        // No answer is sent here; onScriptDone now owns the connection.
        webkit_web_view_call_async_javascript_function(app_->webView(label), body.c_str(), -1, nullptr, nullptr,
                                                       nullptr, nullptr, onScriptDone, new PendingScript{connection});
    } else if (op == "window") {
        int width = 0;
        int height = 0;
        gtk_window_get_size(window, &width, &height);
        GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window));
        // The id is 0 when the window has no GdkWindow yet or is not on X11.
        const auto xid = gdk && GDK_IS_X11_WINDOW(gdk) ? static_cast<int64_t>(gdk_x11_window_get_xid(gdk)) : 0;
        answer(connection, Json{{"ok",
                                 {{"title", gtk_window_get_title(window) ? gtk_window_get_title(window) : ""},
                                  {"width", width},
                                  {"height", height},
                                  {"xid", xid},
                                  {"uri", pageUri(app_->webView(label))}}}});
    } else if (op == "resize") {
        gtk_window_resize(window, request.value("width", 1), request.value("height", 1));
        answer(connection, Json{{"ok", nullptr}});
    } else if (op == "minimize") {
        gtk_window_iconify(window);
        answer(connection, Json{{"ok", nullptr}});
    } else {
        answer(connection, Json{{"error", "unknown op " + op}});
    }
}

}  // namespace qor::shell::testing
