#pragma once

#include <filesystem>
#include <memory>

#include "shell/app/Plugin.h"

namespace qor::shell {

// plugin:updater|check, download and install: the release description from
// the configured endpoint, the archive kept in memory, its signature checked
// against the configured key before anything is unpacked.
class UpdaterPlugin : public Plugin {
public:
    explicit UpdaterPlugin(std::filesystem::path installFolder);
    ~UpdaterPlugin() override;

    std::string name() const override { return "updater"; }
    void addCommands(CommandRegistry& commands) override;
    void initialize(Application& app) override;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace qor::shell
