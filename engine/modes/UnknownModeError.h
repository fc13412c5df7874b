#pragma once

#include <stdexcept>
#include <string>

namespace qor {

// A mode id that is none of the twelve: "Unknown mode <id>".
class UnknownModeError : public std::invalid_argument {
public:
    explicit UnknownModeError(const std::string& modeId) : std::invalid_argument("Unknown mode " + modeId) {}
};

}  // namespace qor
