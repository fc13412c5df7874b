#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Clock.h"
#include "engine/log/LogLevel.h"
#include "engine/log/LogRecord.h"
#include "engine/log/LogValue.h"

namespace qor {

// What every logger of one factory shares.
struct LogEnvironment {
    const Clock* clock = nullptr;
    std::function<void(const std::string& line)> console;
    bool production = true;  // code positions are collected only outside production
};

// silly ... fatal, each taking any number of arguments, for Logger and for
// the positioned form that QOR_LOG_AT makes.
template <class Derived>
class LogLevelMethods {
public:
    template <class... Args>
    void silly(const Args&... args) {
        derived().log(LogLevel::silly, args...);
    }
    template <class... Args>
    void trace(const Args&... args) {
        derived().log(LogLevel::trace, args...);
    }
    template <class... Args>
    void debug(const Args&... args) {
        derived().log(LogLevel::debug, args...);
    }
    template <class... Args>
    void info(const Args&... args) {
        derived().log(LogLevel::info, args...);
    }
    template <class... Args>
    void warn(const Args&... args) {
        derived().log(LogLevel::warn, args...);
    }
    template <class... Args>
    void error(const Args&... args) {
        derived().log(LogLevel::error, args...);
    }
    template <class... Args>
    void fatal(const Args&... args) {
        derived().log(LogLevel::fatal, args...);
    }

private:
    Derived& derived() { return static_cast<Derived&>(*this); }
};

// A named logger. Made by LoggerFactory; keep the shared pointer it hands out.
class Logger : public LogLevelMethods<Logger> {
public:
    Logger(std::string name, int minLevel, std::vector<LogTransport> transports,
           std::shared_ptr<const LogEnvironment> environment);

    const std::string& name() const { return name_; }
    int minLevel() const { return minLevel_; }
    void setMinLevel(int minLevel) { minLevel_ = minLevel; }
    const std::vector<LogTransport>& transports() const { return transports_; }
    void attachTransport(LogTransport transport) { transports_.push_back(std::move(transport)); }

    bool isEnabled(LogLevel level) const { return static_cast<int>(level) >= minLevel_; }

    template <class... Args>
    void log(LogLevel level, const Args&... args) {
        logAt(level, std::nullopt, args...);
    }

    template <class... Args>
    void logAt(LogLevel level, const std::optional<CodePosition>& position, const Args&... args) {
        if (isEnabled(level)) write(level, position, std::vector<Json>{toLogValue(args)...});
    }

    // Masks secrets, writes the console line and hands the record to every
    // transport; a transport that throws does not stop the others.
    void write(LogLevel level, const std::optional<CodePosition>& position, std::vector<Json> arguments);

private:
    std::string name_;
    int minLevel_;
    std::vector<LogTransport> transports_;
    std::shared_ptr<const LogEnvironment> environment_;
};

// A logger bound to one call site; made by QOR_LOG_AT.
class PositionedLogger : public LogLevelMethods<PositionedLogger> {
public:
    PositionedLogger(Logger& logger, const char* file, int line) : logger_(logger), file_(file), line_(line) {}

    template <class... Args>
    void log(LogLevel level, const Args&... args) {
        if (logger_.isEnabled(level)) logger_.logAt(level, CodePosition{file_, line_}, args...);
    }

private:
    Logger& logger_;
    const char* file_;
    int line_;
};

}  // namespace qor

// QOR_LOG_AT(*log_).warn("Stage not found", stageId) adds the code position
// to the record (outside production).
#define QOR_LOG_AT(logger) ::qor::PositionedLogger((logger), __FILE__, __LINE__)
