/*
 * Settles a command's reply through its sink, where an empty sink means the outcome was already
 * delivered.
 */
#include "shell/bridge/CommandCall.h"

#include "engine/json/JsonText.h"

namespace qor::shell {

CommandReply::~CommandReply() {
    if (sink_) sink_(false, toJsonText(Json("the command ended without a result")));
}

void CommandReply::resolve(const Json& result) {
    if (!sink_) return;
    // Emptying the member before the call makes a nested or later outcome, and the destructor, do
    // nothing.
    auto sink = std::move(sink_);
    sink_ = nullptr;
    sink(true, toJsonText(result));
}

void CommandReply::reject(const std::string& message) {
    if (!sink_) return;
    auto sink = std::move(sink_);
    sink_ = nullptr;
    sink(false, toJsonText(Json(message)));
}

}  // namespace qor::shell
