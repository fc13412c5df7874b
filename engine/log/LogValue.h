#pragma once

#include <exception>
#include <type_traits>

#include "engine/errors/ErrorMessage.h"
#include "engine/json/Json.h"

namespace qor {

// One logged argument as a JSON value: an exception becomes its message, a
// thrown value's pointer the text errorToMessage gives, anything else what
// Json makes of it (texts, numbers, bools, Json, ids).
template <class T>
Json toLogValue(const T& value) {
    if constexpr (std::is_base_of_v<std::exception, T>)
        return Json(value.what());
    else if constexpr (std::is_same_v<T, std::exception_ptr>)
        return Json(errorToMessage(value));
    else
        return Json(value);
}

}  // namespace qor
