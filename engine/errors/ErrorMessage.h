#pragma once

#include <exception>
#include <string>

#include "engine/json/Json.h"

namespace qor {

// The text to show or log for anything that was thrown or reported as failed.

// The exception's what(); a thrown text or Json value by the rules below; a
// null pointer is "Unknown error: undefined".
std::string errorToMessage(std::exception_ptr error);

std::string errorToMessage(const std::exception& error);

// A text is itself. A record gives its first member of message, errorMessage,
// name and error that exists, whatever its value (a non-text value as its JSON
// text), else "Object"; a list gives "Array". Any other value gives
// "Unknown error: " and the value as JavaScript's String() writes it.
std::string errorToMessage(const Json& value);

}  // namespace qor
