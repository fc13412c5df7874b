#pragma once

#include "shell/app/Plugin.h"

namespace qor::shell {

// plugin:opener|open_url, and the link-click script that sends links meant
// for a new window to the system's default handler.
class OpenerPlugin : public Plugin {
public:
    std::string name() const override { return "opener"; }
    std::vector<std::string> startupScripts() const override;
    void addCommands(CommandRegistry& commands) override;
    void initialize(Application& app) override { app_ = &app; }

private:
    Application* app_ = nullptr;
};

}  // namespace qor::shell
