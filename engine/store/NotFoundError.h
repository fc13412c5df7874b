#pragma once

#include <stdexcept>

namespace qor::store {

// A lookup or change named a record that the store does not hold. The message
// is the repository's own text, such as "Discipline not found".
class NotFoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace qor::store
