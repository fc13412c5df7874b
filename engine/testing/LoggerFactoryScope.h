#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Clock.h"
#include "engine/log/LoggerFactory.h"

namespace qor::testing {

// Gives a test a fresh LoggerFactory (root at level info, no sub-loggers, no
// transports, production) whose time comes from `clock` and whose console
// lines are collected instead of written; the previous factory state returns
// when the scope ends. `clock` must outlive the scope.
class LoggerFactoryScope {
public:
    explicit LoggerFactoryScope(const Clock& clock);
    ~LoggerFactoryScope();
    LoggerFactoryScope(const LoggerFactoryScope&) = delete;
    LoggerFactoryScope& operator=(const LoggerFactoryScope&) = delete;

    const std::vector<std::string>& consoleLines() const { return *consoleLines_; }

private:
    std::shared_ptr<std::vector<std::string>> consoleLines_;
    std::shared_ptr<LoggerFactory::State> saved_;
};

}  // namespace qor::testing
