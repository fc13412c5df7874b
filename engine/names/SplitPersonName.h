#pragma once

#include <string>
#include <string_view>

namespace qor {

struct PersonName {
    std::string firstName;
    std::string lastName;
};

// A typed full name as first and last name: "Smith, Ann" and "Ann van Wendel"
// keep the family part together.
PersonName splitPersonName(std::string_view fullName);

}  // namespace qor
