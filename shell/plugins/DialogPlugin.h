/*
 * Declares the plugin that ties the save dialog to the set of writable paths.
 */
#pragma once

#include <memory>

#include "shell/app/Plugin.h"
#include "shell/platform/ShellSeams.h"
#include "shell/plugins/ChosenPaths.h"

namespace qor::shell {

// plugin:dialog|save: the save dialog; the chosen path becomes writable.
class DialogPlugin : public Plugin {
public:
    DialogPlugin(std::unique_ptr<SaveDialog> dialog, std::shared_ptr<ChosenPaths> chosen);

    std::string name() const override { return "dialog"; }
    void addCommands(CommandRegistry& commands) override;
    void initialize(Application& app) override { app_ = &app; }

private:
    std::unique_ptr<SaveDialog> dialog_;
    // Must be the same set FsPlugin holds, or chosen paths stay unwritable.
    std::shared_ptr<ChosenPaths> chosen_;
    // Set by initialize, which must run before the first save command.
    Application* app_ = nullptr;
};

}  // namespace qor::shell
