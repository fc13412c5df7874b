#pragma once

namespace qor::shell {

class Application;
class CommandRegistry;

// The framework's own window and web-view commands the web application uses.
void addCoreCommands(Application& app, CommandRegistry& commands);

}  // namespace qor::shell
