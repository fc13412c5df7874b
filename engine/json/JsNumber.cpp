#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/json/JsonText.h"

namespace qor {
namespace {

// Integers up to 2^53 are exact doubles and JavaScript writes all their digits.
constexpr double kExactIntegerLimit = 9007199254740992.0;

// The fewest significant digits that read back as the value, and the decimal exponent of the first one.
struct ShortestDigits {
    std::string digits;
    int exponent;
};

// printf rounds correctly, so the first precision whose text reads back exactly is the shortest form; 17 digits
// always do. Only digits and the exponent are taken from the text, whatever decimal point the locale uses.
ShortestDigits shortestDigits(double positive) {
    char text[40];
    for (int precision = 0;; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision, positive);
        if (precision == 16 || std::strtod(text, nullptr) == positive) break;
    }
    ShortestDigits result{{}, 0};
    const char* cursor = text;
    for (; *cursor != 'e'; ++cursor) {
        if (*cursor >= '0' && *cursor <= '9') result.digits += *cursor;
    }
    result.exponent = std::atoi(cursor + 1);
    while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
    return result;
}

// Number::toString's layout: plain digits for exponents from -7 to 20, else one digit, a fraction and "e+n"/"e-n".
std::string layOut(const ShortestDigits& shortest) {
    const std::string& digits = shortest.digits;
    const int k = static_cast<int>(digits.size());
    const int n = shortest.exponent + 1;
    if (k <= n && n <= 21) return digits + std::string(static_cast<std::size_t>(n - k), '0');
    if (0 < n && n <= 21) return digits.substr(0, static_cast<std::size_t>(n)) + "." + digits.substr(n);
    if (-6 < n && n <= 0) return "0." + std::string(static_cast<std::size_t>(-n), '0') + digits;
    std::string text = digits.substr(0, 1);
    if (k > 1) text += "." + digits.substr(1);
    text += n - 1 < 0 ? "e-" : "e+";
    text += std::to_string(std::abs(n - 1));
    return text;
}

}  // namespace

std::string numberToJsText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (std::fabs(value) <= kExactIntegerLimit && value == std::trunc(value)) {
        return std::to_string(static_cast<std::int64_t>(value));  // also writes -0 as "0"
    }
    if (value < 0) return "-" + layOut(shortestDigits(-value));
    return layOut(shortestDigits(value));
}

}  // namespace qor
