#pragma once

#include <string>
#include <string_view>

namespace qor::xml {

// A text as it may stand inside an attribute value: & < > ' " become entities, and characters no XML 1.0
// document may hold (control characters, U+FFFE, U+FFFF, bytes that are no UTF-8) are dropped, so every
// name a user typed still gives a file the receiving side can parse.
std::string escapedText(std::string_view text);

}  // namespace qor::xml
