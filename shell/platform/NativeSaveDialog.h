#pragma once

#include "shell/platform/ShellSeams.h"

namespace qor::shell {

// GTK's native file chooser, asking before it overwrites a file.
class NativeSaveDialog : public SaveDialog {
public:
    void choose(GtkWindow* parent, const std::string& suggestedName, Done done) override;
};

}  // namespace qor::shell
