#pragma once

#include <mutex>
#include <string>

#include "shell/platform/ShellSeams.h"

namespace qor::shell::testing {

// Test builds: answers every save dialog with QOR_TEST_SAVE_ANSWER (a path;
// unset or empty means the user cancelled) and remembers the suggested name.
class ScriptedSaveDialog : public SaveDialog {
public:
    void choose(GtkWindow* parent, const std::string& suggestedName, Done done) override;

    static std::string lastSuggestion();
};

}  // namespace qor::shell::testing
