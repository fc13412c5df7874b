#pragma once

#include <stdexcept>

namespace qor::shell {

// A failure that ends start-up: its message goes to standard error and the
// process exits with status 101.
class StartupFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int kStartupFailureStatus = 101;

}  // namespace qor::shell
