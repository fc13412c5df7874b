/*
 * Stands in for the save dialog by calling done before choose returns, with a path or nothing. The
 * last suggested name is shared by all instances under a mutex.
 */
#include "shell/testing/ScriptedSaveDialog.h"

#include <cstdlib>

namespace qor::shell::testing {

namespace {

std::mutex suggestionMutex;
std::string suggestion;

}  // namespace

void ScriptedSaveDialog::choose(GtkWindow* /*parent*/, const std::string& suggestedName, Done done) {
    {
        const std::lock_guard<std::mutex> lock(suggestionMutex);
        suggestion = suggestedName;
    }
    const char* answer = std::getenv("QOR_TEST_SAVE_ANSWER");
    if (answer == nullptr || answer[0] == '\0') {
        done(std::nullopt);
    } else {
        done(std::string(answer));
    }
}

std::string ScriptedSaveDialog::lastSuggestion() {
    const std::lock_guard<std::mutex> lock(suggestionMutex);
    return suggestion;
}

}  // namespace qor::shell::testing
