#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "context/grants/GrantTable.h"
#include "shell/bridge/CommandCall.h"

namespace qor::shell {

// The commands the shell offers, each checked against the grants before it runs.
class CommandRegistry {
public:
    using Handler = std::function<void(const CommandCall&)>;

    void add(const std::string& command, Handler handler);
    bool has(std::string_view command) const { return handlers_.find(command) != handlers_.end(); }

    // Runs the command or rejects the call with the refusal's text. A handler
    // either replies itself (later, for waiting work) or throws CommandError.
    void dispatch(const context::GrantTable& grants, const CommandCall& call) const;

private:
    std::map<std::string, Handler, std::less<>> handlers_;
};

}  // namespace qor::shell
