/*
 * Reads the system's wall clock in milliseconds and formats such values as UTC text. Formatting
 * splits a value into whole days and a time of day, then turns the days into a calendar date with
 * integer arithmetic, without the C library's time functions or time zone data.
 */
#include "engine/async/Clock.h"

#include <chrono>
#include <cstdio>

namespace qor {

std::int64_t SystemClock::nowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

namespace {

// Days since 1970-01-01 to a civil date (proleptic Gregorian calendar).
void civilFromDays(std::int64_t days, std::int64_t& year, unsigned& month, unsigned& day) {
    // Moves day 0 to 0000-03-01, so a leap day falls at the end of the counted year. For
    // 1970-01-01, 719468 gives era 4, year 369 and day 306, hence month index 10, January.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned monthIndex = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    year = static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
}

}  // namespace

std::string toIsoString(std::int64_t epochMs) {
    std::int64_t days = epochMs / 86400000;
    std::int64_t msOfDay = epochMs % 86400000;
    // Division truncates toward zero, so -1 must become day -1 with 86399999 ms:
    // 1969-12-31T23:59:59.999Z.
    if (msOfDay < 0) {
        msOfDay += 86400000;
        days -= 1;
    }
    std::int64_t year = 0;
    unsigned month = 0;
    unsigned day = 0;
    civilFromDays(days, year, month, day);
    char text[40];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02uT%02lld:%02lld:%02lld.%03lldZ", static_cast<long long>(year), month,
                  day, static_cast<long long>(msOfDay / 3600000), static_cast<long long>(msOfDay / 60000 % 60),
                  static_cast<long long>(msOfDay / 1000 % 60), static_cast<long long>(msOfDay % 1000));
    return text;
}

}  // namespace qor
