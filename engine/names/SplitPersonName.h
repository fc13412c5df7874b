#pragma once

#include <string>
#include <string_view>

namespace qor {

struct PersonName {
    std::string firstName;
    std::string lastName;
};

// A typed full name as first and last name. White space is trimmed and each run of it becomes one blank; "Smith,
// Ann" names the last name first, and a family name with a particle stays whole ("Ann van Wendel" gives "Ann" and
// "van Wendel"). Otherwise the last word is the last name. Ill-formed UTF-8 comes back with U+FFFD in its place.
PersonName splitPersonName(std::string_view fullName);

}  // namespace qor
