#pragma once

#include <stdexcept>
#include <string>

namespace qor {

// A group whose mode the federation's format has no system for: "SportXMLExporter: Unknown mode: <mode>".
class UnknownSportSystemError : public std::invalid_argument {
public:
    explicit UnknownSportSystemError(const std::string& mode)
        : std::invalid_argument("SportXMLExporter: Unknown mode: " + mode) {}
};

}  // namespace qor
