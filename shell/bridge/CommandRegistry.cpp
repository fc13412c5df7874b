/*
 * Maps command names to handlers and turns a handler's exceptions into rejections of the call's
 * reply.
 */
#include "shell/bridge/CommandRegistry.h"

#include <stdexcept>
#include <utility>

namespace qor::shell {

// A second handler under the same name throws and leaves the first in place.
void CommandRegistry::add(const std::string& command, Handler handler) {
    if (!handlers_.emplace(command, std::move(handler)).second) {
        throw std::logic_error("command registered twice: " + command);
    }
}

void CommandRegistry::dispatch(const context::GrantTable& grants, const CommandCall& call) const {
    const auto handler = handlers_.find(call.command);
    if (handler == handlers_.end()) {
        call.reply->reject("Command " + call.command + " not found");
        return;
    }
    if (!grants.allows(call.command, call.window)) {
        call.reply->reject("Command " + call.command + " not allowed by ACL");
        return;
    }
    // Json exceptions cover arguments that are missing or of the wrong type, so handlers can read
    // them without checks. Other exception types pass through to the caller.
    try {
        handler->second(call);
    } catch (const CommandError& error) {
        call.reply->reject(error.what());
    } catch (const Json::exception& error) {
        call.reply->reject(std::string("invalid args for command ") + call.command + ": " + error.what());
    }
}

}  // namespace qor::shell
