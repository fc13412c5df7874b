#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/json/Json.h"

namespace qor::shell {

// A refusal or failure of a command; its text goes back to the page as is.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Delivers one command's outcome to the page exactly once; a reply dropped
// without an outcome tells the page so instead of leaving its call pending.
class CommandReply {
public:
    using Sink = std::function<void(bool ok, std::string jsonText)>;

    explicit CommandReply(Sink sink) : sink_(std::move(sink)) {}
    ~CommandReply();
    CommandReply(const CommandReply&) = delete;
    CommandReply& operator=(const CommandReply&) = delete;

    void resolve(const Json& result);
    void reject(const std::string& message);

private:
    Sink sink_;
};

struct CommandCall {
    std::string command;
    std::string window;  // the calling window's label, from the shell's own mapping
    Json args = Json::object();
    std::string body;  // raw bytes, for commands that take a file's contents
    std::map<std::string, std::string> headers;
    std::shared_ptr<CommandReply> reply;
};

}  // namespace qor::shell
