/*
 * Turns one log call into a record and delivers it, first to the console and then to the
 * transports in the order they were attached. The arguments are masked before either sees them, so
 * both work from the same record.
 */
#include "engine/log/Logger.h"

#include "engine/log/ConsoleLine.h"
#include "engine/log/SecretMasking.h"

namespace qor {

namespace {

#ifdef __EMSCRIPTEN__
constexpr const char* kRuntime = "wasm";
#else
constexpr const char* kRuntime = "native";
#endif

}  // namespace

Logger::Logger(std::string name, int minLevel, std::vector<LogTransport> transports,
               std::shared_ptr<const LogEnvironment> environment)
    : name_(std::move(name)),
      minLevel_(minLevel),
      transports_(std::move(transports)),
      environment_(std::move(environment)) {}

void Logger::write(LogLevel level, const std::optional<CodePosition>& position, std::vector<Json> arguments) {
    // Tested here as well because write is public and can be called without logAt.
    if (!isEnabled(level)) return;
    LogRecord record;
    record.arguments.reserve(arguments.size());
    for (auto& argument : arguments) record.arguments.push_back(maskSecrets(std::move(argument)));
    record.meta.logLevelId = static_cast<int>(level);
    record.meta.logLevelName = std::string(logLevelName(level));
    record.meta.name = name_;
    record.meta.date = toIsoString(environment_->clock->nowMs());
    record.meta.runtime = kRuntime;
    // Read from the shared environment at each write, so a switch also affects loggers made
    // earlier.
    if (!environment_->production) record.meta.position = position;

    environment_->console(consoleLine(record));
    // A copy: a transport may attach another one while it runs.
    const auto transports = transports_;
    for (const auto& transport : transports) {
        try {
            transport(record);
        } catch (...) {
            // Goes straight to the console; another write would call the failing transport again.
            environment_->console("Log transport failed: " + errorToMessage(std::current_exception()));
        }
    }
}

}  // namespace qor
