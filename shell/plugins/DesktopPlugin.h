#pragma once

#include <string>

#include "shell/app/Plugin.h"

namespace qor::shell {

// The own plugin qor-desktop: nothing but the start-up script that defines
// the desktop global.
class DesktopPlugin : public Plugin {
public:
    explicit DesktopPlugin(std::string script) : script_(std::move(script)) {}

    std::string name() const override { return "qor-desktop"; }
    std::vector<std::string> startupScripts() const override { return {script_}; }

private:
    std::string script_;
};

}  // namespace qor::shell
