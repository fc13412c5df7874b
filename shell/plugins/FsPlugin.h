#pragma once

#include <memory>

#include "shell/app/Plugin.h"
#include "shell/plugins/ChosenPaths.h"

namespace qor::shell {

// plugin:fs|write_file: writes the request's bytes to a path the user chose.
class FsPlugin : public Plugin {
public:
    explicit FsPlugin(std::shared_ptr<ChosenPaths> chosen) : chosen_(std::move(chosen)) {}

    std::string name() const override { return "fs"; }
    void addCommands(CommandRegistry& commands) override;

private:
    std::shared_ptr<ChosenPaths> chosen_;
};

}  // namespace qor::shell
