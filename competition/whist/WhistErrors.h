#pragma once

#include <stdexcept>
#include <string>

namespace qor {

// A player count for which no table is stored; the draw fails and stores nothing.
class NoWhistScheduleError : public std::invalid_argument {
public:
    NoWhistScheduleError() : std::invalid_argument("no Whist schedule found") {}
};

// A stored table of a type the service cannot read.
class UnsupportedWhistScheduleError : public std::logic_error {
public:
    explicit UnsupportedWhistScheduleError(std::size_t playerCount)
        : std::logic_error("[WhistService] Unsupported player amount " + std::to_string(playerCount)) {}
};

}  // namespace qor
