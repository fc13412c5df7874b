#pragma once

#include <gtk/gtk.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/app/Plugin.h"

namespace qor::shell {

// Asks the user where to save a file; nothing when the user cancels.
class SaveDialog {
public:
    using Done = std::function<void(std::optional<std::string> path)>;
    virtual ~SaveDialog() = default;
    virtual void choose(GtkWindow* parent, const std::string& suggestedName, Done done) = 0;
};

// What differs between the product and a test build. Each build links one
// library that defines makeShellSeams; the product's has no test hooks.
struct ShellSeams {
    std::unique_ptr<SaveDialog> saveDialog;
    std::filesystem::path installFolder;  // replaced by an update
    std::filesystem::path executable;     // started again by a restart
    std::vector<std::unique_ptr<Plugin>> extraPlugins;
};

ShellSeams makeShellSeams();

// The running program and the folder it is installed in.
std::filesystem::path runningExecutable();

}  // namespace qor::shell
