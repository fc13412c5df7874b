#pragma once

#include <string>
#include <vector>

namespace qor::shell {

class Application;
class CommandRegistry;

// A shell service registered at start-up. Plugins are initialised in the
// order they were registered.
class Plugin {
public:
    virtual ~Plugin() = default;

    virtual std::string name() const = 0;
    // Injected into the main frame of every page of every application window,
    // before the page's own scripts.
    virtual std::vector<std::string> startupScripts() const { return {}; }
    virtual void addCommands(CommandRegistry& /*commands*/) {}
    virtual void initialize(Application& /*app*/) {}
    // Called once when the event loop has ended or before a restart.
    virtual void shutdown() {}
};

}  // namespace qor::shell
