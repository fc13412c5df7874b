#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Clock.h"
#include "engine/log/LogRecord.h"
#include "engine/log/Logger.h"

namespace qor::testing {
class LoggerFactoryScope;
}

namespace qor {

// The application-wide named loggers: one root (minimum level info, code
// positions not collected in production) and one sub-logger per display name.
// A sub-logger copies the root's level and transports when it is made.
//
// Each class keeps the logger it asks for:
//     std::shared_ptr<Logger> log_ = LoggerFactory::get("ChangeHandler");
class LoggerFactory {
public:
    LoggerFactory() = delete;

    static std::shared_ptr<Logger> root();

    // The sub-logger of toDisplayName(name), made on first request; names that
    // cut to the same display name share it.
    static std::shared_ptr<Logger> get(const std::string& name);

    // Adds the transport to the root and every existing sub-logger; later
    // sub-loggers take it from the root.
    static void attachTransport(LogTransport transport);

    // Sets the minimum of the root and every sub-logger and returns it. An
    // unknown level name uses info and writes "Invalid log level <level>".
    static int setLogLevel(const std::string& levelName = "info");

    // The class name in square brackets, padded with blanks to 22 characters;
    // a name over 20 characters is cut to 19 and ".".
    static std::string toDisplayName(const std::string& name);

    // The number of a level name (silly 0 ... fatal 6), nothing for an unknown one.
    static std::optional<int> toMinLevel(const std::string& levelName);

    // A named console timer, only while the root's minimum is debug or lower.
    static void time(const std::string& label);
    static void timeEnd(const std::string& label);

    // Outside production, records carry the code position of QOR_LOG_AT calls.
    static void setProduction(bool production);

private:
    friend class testing::LoggerFactoryScope;

    struct State;
    // The test scope swaps in a fresh state and puts the previous one back.
    static std::shared_ptr<State>& current();
    static std::shared_ptr<State> makeState(const Clock& clock, std::function<void(const std::string&)> console);
};

}  // namespace qor
