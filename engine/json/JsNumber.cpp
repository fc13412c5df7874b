#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/json/JsonText.h"

namespace qor {
namespace {

// Integers up to 2^53 are exact doubles and JavaScript writes all their digits.
constexpr double kExactIntegerLimit = 9007199254740992.0;

// Significant digits and the decimal exponent of the first one.
struct Digits {
    std::string digits;
    int exponent;
};

Digits correctlyRounded(double positive, int precision) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*e", precision, positive);
    Digits result{{}, 0};
    const char* cursor = text;
    for (; *cursor != 'e'; ++cursor) {
        if (*cursor >= '0' && *cursor <= '9') result.digits += *cursor;  // whatever decimal point the locale uses
    }
    result.exponent = std::atoi(cursor + 1);
    return result;
}

// The same number of digits, one unit more in the last place.
Digits nextUp(Digits value) {
    std::size_t i = value.digits.size();
    while (i > 0 && value.digits[i - 1] == '9') value.digits[--i] = '0';
    if (i == 0) {
        value.digits.insert(0, 1, '1');
        value.digits.pop_back();
        ++value.exponent;
    } else {
        ++value.digits[i - 1];
    }
    return value;
}

bool readsBackAs(const Digits& candidate, double positive) {
    const int scale = candidate.exponent - static_cast<int>(candidate.digits.size()) + 1;
    const std::string text = candidate.digits + "e" + std::to_string(scale);
    return std::strtod(text.c_str(), nullptr) == positive;
}

// Below an exact power of two the neighbouring double is half as far as the one above.
bool hasWiderGapAbove(double positive) {
    int exponent = 0;
    return std::frexp(positive, &exponent) == 0.5 && positive > std::numeric_limits<double>::min();
}

// The fewest digits that read back as the value, the nearest such when several do. printf rounds correctly, so its
// text is the nearest candidate at each length; only where the gap above is wider can the next one up be needed.
Digits shortestDigits(double positive) {
    const bool widerGapAbove = hasWiderGapAbove(positive);
    Digits found = correctlyRounded(positive, 0);
    for (int precision = 0; precision < 16 && !readsBackAs(found, positive);) {  // 17 digits always read back
        if (widerGapAbove && readsBackAs(nextUp(found), positive)) {
            found = nextUp(found);
            break;
        }
        found = correctlyRounded(positive, ++precision);
    }
    while (found.digits.size() > 1 && found.digits.back() == '0') found.digits.pop_back();
    return found;
}

// Number::toString's layout: plain digits from 1e-6 up to below 1e21, else one digit, a fraction and "e+n"/"e-n".
std::string layOut(const Digits& shortest) {
    const std::string& digits = shortest.digits;
    const int k = static_cast<int>(digits.size());
    const int n = shortest.exponent + 1;
    if (k <= n && n <= 21) return digits + std::string(static_cast<std::size_t>(n - k), '0');
    if (0 < n && n <= 21) return digits.substr(0, static_cast<std::size_t>(n)) + "." + digits.substr(n);
    // Appended piece by piece: g++ 12 at -O3 warns falsely on "literal" + string.
    if (-6 < n && n <= 0) {
        std::string text = "0.";
        text.append(static_cast<std::size_t>(-n), '0');
        return text += digits;
    }
    std::string text = digits.substr(0, 1);
    if (k > 1) text.append(".").append(digits, 1);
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
    if (value < 0) {
        std::string text = "-";
        return text += layOut(shortestDigits(-value));
    }
    return layOut(shortestDigits(value));
}

}  // namespace qor
