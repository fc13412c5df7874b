#pragma once

#include <filesystem>

#include "shell/app/Plugin.h"

namespace qor::shell {

// plugin:process|restart: frees the single-instance socket, starts the
// installed program again and ends this one.
class ProcessPlugin : public Plugin {
public:
    explicit ProcessPlugin(std::filesystem::path executable) : executable_(std::move(executable)) {}

    std::string name() const override { return "process"; }
    void addCommands(CommandRegistry& commands) override;
    void initialize(Application& app) override { app_ = &app; }

private:
    std::filesystem::path executable_;
    Application* app_ = nullptr;
};

}  // namespace qor::shell
