#pragma once

#include <stdexcept>

namespace qor {

// "Timeout waiting for lock on resource <key>".
class LockTimeoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace qor
