#include <cstdlib>

#include "shell/platform/ShellSeams.h"
#include "shell/testing/ProbePlugin.h"
#include "shell/testing/ScriptedSaveDialog.h"

namespace qor::shell {

// Test builds: a scripted save dialog, a probe for the test to drive pages,
// and an install folder the test chooses.
ShellSeams makeShellSeams() {
    ShellSeams seams;
    seams.saveDialog = std::make_unique<testing::ScriptedSaveDialog>();
    seams.executable = runningExecutable();
    const char* installFolder = std::getenv("QOR_TEST_INSTALL_DIR");
    seams.installFolder = installFolder ? std::filesystem::path(installFolder) : seams.executable.parent_path();
    if (const char* probe = std::getenv("QOR_TEST_PROBE_SOCKET")) {
        seams.extraPlugins.push_back(std::make_unique<testing::ProbePlugin>(probe));
    }
    return seams;
}

}  // namespace qor::shell
