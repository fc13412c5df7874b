#pragma once

#include <stdexcept>
#include <string>

namespace qor::swiss {

// A drawn round that places an entry twice or leaves one out: a defect, never a result.
class SwissMatchingError : public std::logic_error {
public:
    explicit SwissMatchingError(const std::string& message) : std::logic_error("swiss matching bug: " + message) {}
};

}  // namespace qor::swiss
