#pragma once

#include <string_view>

namespace qor::fuzz {

// Brings one untrusted text in the way the start page does and checks what
// came in. The errors the import reports for bad input end quietly; anything
// else thrown (a raw library error, a store or logic error) escapes and is a
// finding, as is a tournament whose own export cannot be imported again.

// The text of an export tree, imported.
void importTreeText(std::string_view text);

// The text of an older tournament document, converted as the start page
// converts it (state "finished") and imported.
void importLegacyText(std::string_view text);

}  // namespace qor::fuzz
