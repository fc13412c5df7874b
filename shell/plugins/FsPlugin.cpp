/*
 * Writes a request's raw body to a file. The body is the file's content, so the path comes in a
 * header.
 */
#include "shell/plugins/FsPlugin.h"

#include <glib.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "shell/bridge/CommandRegistry.h"

namespace qor::shell {

namespace {

// Undoes percent-encoding: %2Ftmp%2Fa%20b.txt becomes /tmp/a b.txt. GLib returns null for
// malformed escapes, which are refused here.
std::string headerPath(const CommandCall& call) {
    const auto header = call.headers.find("path");
    if (header == call.headers.end()) throw CommandError("missing file path");
    gchar* decoded = g_uri_unescape_string(header->second.c_str(), nullptr);
    if (decoded == nullptr) throw CommandError("invalid file path");
    std::string path(decoded);
    g_free(decoded);
    return path;
}

}  // namespace

void FsPlugin::addCommands(CommandRegistry& commands) {
    commands.add("plugin:fs|write_file", [this](const CommandCall& call) {
        const std::string path = headerPath(call);
        // Compared as exact text, so another spelling of a chosen path is refused.
        if (!chosen_->contains(path)) throw CommandError("forbidden path: " + path);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(call.body.data(), static_cast<std::streamsize>(call.body.size()));
        // Closing flushes the buffer, so the test below also catches errors that appear only then.
        out.close();
        if (!out) throw CommandError("failed to write " + path + ": " + std::strerror(errno));
        call.reply->resolve(nullptr);
    });
}

}  // namespace qor::shell
