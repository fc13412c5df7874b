#include "engine/testing/LoggerFactoryScope.h"

#include <utility>

namespace qor::testing {

LoggerFactoryScope::LoggerFactoryScope(const Clock& clock)
    : consoleLines_(std::make_shared<std::vector<std::string>>()) {
    // The lines are held by shared pointer: a logger kept past the scope still writes somewhere valid.
    auto console = [lines = consoleLines_](const std::string& line) { lines->push_back(line); };
    saved_ = std::exchange(LoggerFactory::current(), LoggerFactory::makeState(clock, std::move(console)));
}

LoggerFactoryScope::~LoggerFactoryScope() {
    LoggerFactory::current() = std::move(saved_);
}

}  // namespace qor::testing
