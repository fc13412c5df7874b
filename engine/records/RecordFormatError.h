#pragma once

#include <stdexcept>

namespace qor {

// A stored or received record that does not have the form its reader needs:
// a required member is missing or a member has the wrong type. The message
// names the record and the member.
class RecordFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace qor
