/*
 * Offers the save dialog as a command that answers when the user has chosen, or with null on
 * cancel.
 */
#include "shell/plugins/DialogPlugin.h"

#include <utility>

#include "shell/app/Application.h"

namespace qor::shell {

DialogPlugin::DialogPlugin(std::unique_ptr<SaveDialog> dialog, std::shared_ptr<ChosenPaths> chosen)
    : dialog_(std::move(dialog)), chosen_(std::move(chosen)) {}

void DialogPlugin::addCommands(CommandRegistry& commands) {
    commands.add("plugin:dialog|save", [this](const CommandCall& call) {
        std::string suggested;
        // Absent options become a null value, which the is_object test below skips, leaving no
        // suggested name.
        const Json& options = call.args.contains("options") ? call.args.at("options") : Json();
        if (options.is_object() && options.contains("defaultPath") && options.at("defaultPath").is_string()) {
            suggested = options.at("defaultPath").get<std::string>();
        }
        // The callback may run after this handler has returned, so it holds its own shares of the
        // reply and the path set.
        auto reply = call.reply;
        auto chosen = chosen_;
        dialog_->choose(app_->window(call.window), suggested, [reply, chosen](std::optional<std::string> path) {
            if (!path) {
                reply->resolve(nullptr);
                return;
            }
            // Recorded before the reply, so the page can write as soon as it learns the path.
            chosen->add(*path);
            reply->resolve(*path);
        });
    });
}

}  // namespace qor::shell
