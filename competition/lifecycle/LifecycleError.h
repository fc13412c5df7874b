#pragma once

#include <stdexcept>
#include <string>

namespace qor {

// A plain refusal of a group, stage or discipline operation, with its English text.
class LifecycleError : public std::runtime_error {
public:
    explicit LifecycleError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace qor
