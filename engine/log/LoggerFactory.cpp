/*
 * Holds the logging state of the whole process and serves named loggers from it. Methods that need
 * the state reach it through current(), so swapping that one pointer replaces root, sub-loggers
 * and timers together. The loggers share a single environment with clock, console and production
 * flag, but each has its own level and transports, which is why changing those means walking
 * through the root and the map.
 */
#include "engine/log/LoggerFactory.h"

#include <cstdio>
#include <map>
#include <utility>

namespace qor {

namespace {

constexpr std::size_t kDisplayNameWidth = 20;
// The highest root minimum at which timers work: 0, 1 and 2 pass, while the default, info (3),
// makes time and timeEnd return at once.
constexpr int kMaxTimerLevel = static_cast<int>(LogLevel::debug);

void writeToStderr(const std::string& line) {
    std::fputs(line.c_str(), stderr);
    std::fputc('\n', stderr);
}

}  // namespace

struct LoggerFactory::State {
    std::shared_ptr<LogEnvironment> environment;
    std::shared_ptr<Logger> root;
    std::map<std::string, std::shared_ptr<Logger>> loggers;  // by display name
    std::map<std::string, std::int64_t> timerStarts;         // by label
};

std::shared_ptr<LoggerFactory::State> LoggerFactory::makeState(const Clock& clock,
                                                               std::function<void(const std::string&)> console) {
    auto state = std::make_shared<State>();
    state->environment = std::make_shared<LogEnvironment>(LogEnvironment{&clock, std::move(console), true});
    state->root = std::make_shared<Logger>("", kDefaultMinLogLevel, std::vector<LogTransport>{}, state->environment);
    return state;
}

std::shared_ptr<LoggerFactory::State>& LoggerFactory::current() {
    // Declared before the state, which keeps the address of this clock.
    static const SystemClock systemClock;
    static std::shared_ptr<State> state = makeState(systemClock, writeToStderr);
    return state;
}

std::shared_ptr<Logger> LoggerFactory::root() {
    return current()->root;
}

std::shared_ptr<Logger> LoggerFactory::get(const std::string& name) {
    State& state = *current();
    const std::string displayName = toDisplayName(name);
    // Inserts an empty pointer for a new display name, which the test below takes as the sign to
    // make the logger.
    auto& logger = state.loggers[displayName];
    if (!logger)
        logger =
            std::make_shared<Logger>(displayName, state.root->minLevel(), state.root->transports(), state.environment);
    return logger;
}

void LoggerFactory::attachTransport(LogTransport transport) {
    State& state = *current();
    state.root->attachTransport(transport);
    for (auto& entry : state.loggers) entry.second->attachTransport(transport);
}

int LoggerFactory::setLogLevel(const std::string& levelName) {
    State& state = *current();
    const std::optional<int> known = toMinLevel(levelName);
    const int minLevel = known.value_or(kDefaultMinLogLevel);
    state.root->setMinLevel(minLevel);
    for (auto& entry : state.loggers) entry.second->setMinLevel(minLevel);
    // Written after the levels are set: the minimum is info by now, so an error gets through.
    if (!known) state.root->error("Invalid log level " + levelName);
    return minLevel;
}

std::string LoggerFactory::toDisplayName(const std::string& name) {
    // "ChangeHandler" has 13 characters and gets 7 blanks after the bracket; a name of 25 is cut
    // to 19 plus "." and gets none. The cut also keeps the unsigned subtraction below from
    // wrapping. Sizes count bytes, not visible characters.
    const std::string shown = name.size() > kDisplayNameWidth ? name.substr(0, kDisplayNameWidth - 1) + "." : name;
    return "[" + shown + "]" + std::string(kDisplayNameWidth - shown.size(), ' ');
}

std::optional<int> LoggerFactory::toMinLevel(const std::string& levelName) {
    // The index serves as the level number, so the names must stay in the order of LogLevel. The
    // comparison is exact: "INFO" is unknown.
    for (std::size_t level = 0; level < kLogLevelNames.size(); ++level)
        if (kLogLevelNames[level] == levelName) return static_cast<int>(level);
    return std::nullopt;
}

void LoggerFactory::time(const std::string& label) {
    State& state = *current();
    if (state.root->minLevel() > kMaxTimerLevel) return;
    // Starting a label again overwrites its earlier start.
    state.timerStarts[label] = state.environment->clock->nowMs();
}

void LoggerFactory::timeEnd(const std::string& label) {
    State& state = *current();
    if (state.root->minLevel() > kMaxTimerLevel) return;
    const auto started = state.timerStarts.find(label);
    if (started == state.timerStarts.end()) return;
    const std::int64_t elapsed = state.environment->clock->nowMs() - started->second;
    // Forgets the label, so a second timeEnd without a new time prints nothing.
    state.timerStarts.erase(started);
    state.environment->console(label + ": " + std::to_string(elapsed) + "ms");
}

void LoggerFactory::setProduction(bool production) {
    current()->environment->production = production;
}

}  // namespace qor
