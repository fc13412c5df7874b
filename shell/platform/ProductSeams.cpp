/*
 * Assembles the product's seams; the install folder is the executable's parent, so
 * /opt/app/program gives /opt/app.
 */
#include "shell/platform/NativeSaveDialog.h"
#include "shell/platform/ShellSeams.h"

namespace qor::shell {

ShellSeams makeShellSeams() {
    ShellSeams seams;
    seams.saveDialog = std::make_unique<NativeSaveDialog>();
    seams.executable = runningExecutable();
    seams.installFolder = seams.executable.parent_path();
    return seams;
}

}  // namespace qor::shell
