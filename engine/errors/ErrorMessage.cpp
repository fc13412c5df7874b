/*
 * Reduces a failure of unknown shape to text. The exception_ptr overload rethrows to recover the
 * type and hands a thrown Json value to the Json overload. That one takes a text as it is,
 * searches a record for a telling member, and puts a prefix before other scalars.
 */
#include "engine/errors/ErrorMessage.h"

#include <array>

#include "engine/json/JsonText.h"

namespace qor {

namespace {

constexpr std::string_view kUnknownErrorPrefix = "Unknown error: ";
// The order is the priority: {"name": "A", "message": "B"} gives "B".
constexpr std::array<const char*, 4> kMessageMembers = {"message", "errorMessage", "name", "error"};

std::string textOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : toJsonText(value);
}

// JavaScript's String() of a value that is neither text, record nor list.
std::string scalarText(const Json& value) {
    // Floats bypass toJsonText because it writes NaN and infinities as "null", whereas
    // numberToJsText gives "NaN" or "Infinity".
    if (value.is_number_float()) return numberToJsText(value.get<double>());
    return toJsonText(value);
}

}  // namespace

std::string errorToMessage(std::exception_ptr error) {
    // Must come before the rethrow, as std::rethrow_exception requires a non-null pointer.
    if (!error) return std::string(kUnknownErrorPrefix) + "undefined";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (const Json& value) {
        return errorToMessage(value);
    } catch (const std::string& text) {
        return text;
    } catch (const char* text) {
        return text;
    } catch (...) {
        return std::string(kUnknownErrorPrefix) + "unknown exception";
    }
}

std::string errorToMessage(const std::exception& error) {
    return error.what();
}

std::string errorToMessage(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_array()) return "Array";
    if (value.is_object()) {
        for (const char* member : kMessageMembers) {
            const auto found = value.find(member);
            // A null member still counts as found, so {"message": null, "name": "A"} gives "null".
            if (found != value.end()) return textOf(*found);
        }
        return "Object";
    }
    return std::string(kUnknownErrorPrefix) + scalarText(value);
}

}  // namespace qor
