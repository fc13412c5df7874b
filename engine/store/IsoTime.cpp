/*
 * Turns an ISO-8601 text into epoch milliseconds in one pass from left to right. The read helpers
 * share a position that moves past what has been read, and parseIsoTime calls them in the order
 * date, time of day, offset. A failure comes back as an empty optional. The date becomes a day
 * count, to which the time is added and from which the offset is taken.
 */
#include "engine/store/IsoTime.h"

#include <cstddef>

namespace qor::store {

namespace {

// Reads a fixed number of digits at position, moving it on.
std::optional<int> readDigits(std::string_view text, std::size_t& position, std::size_t count) {
    if (position + count > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[position + i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    position += count;
    return value;
}

// Tests and consumes in one step; a mismatch leaves position alone, so callers can probe for
// optional parts such as seconds or Z.
bool skip(std::string_view text, std::size_t& position, char expected) {
    if (position >= text.size() || text[position] != expected) return false;
    ++position;
    return true;
}

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// month must be 1 to 12, as it indexes the table; parseIsoTime checks it before the day.
int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 to the civil date (proleptic Gregorian calendar).
std::int64_t daysFromCivil(int year, int month, int day) {
    // Years are counted from March, so a leap day falls at the end: January and February belong to
    // the year before.
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    // Division truncates toward zero, so a negative year is lowered by 399 first to round down: y
    // = -1 gives era -1.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    // Days before the month, with March as 0: April gives (153 * 1 + 2) / 5 = 31, the length of
    // March.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 400 years have 146097 days, and 719468 days lie between 0000-03-01, the start of era 0, and
    // 1970-01-01. For 2024-04-27 this is 5 * 146097 + 8823 - 719468 = 19840.
    return era * 146097 + dayOfEra - 719468;
}

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

std::optional<TimeOfDay> readTimeOfDay(std::string_view text, std::size_t& position) {
    TimeOfDay time;
    const auto hour = readDigits(text, position, 2);
    if (!hour || !skip(text, position, ':')) return std::nullopt;
    const auto minute = readDigits(text, position, 2);
    if (!minute) return std::nullopt;
    time.hour = *hour;
    time.minute = *minute;
    if (skip(text, position, ':')) {
        const auto second = readDigits(text, position, 2);
        if (!second) return std::nullopt;
        time.second = *second;
        if (skip(text, position, '.')) {
            // Milliseconds from the first three digits; further digits are below the resolution.
            int digits = 0;
            while (position < text.size() && text[position] >= '0' && text[position] <= '9') {
                if (digits < 3) time.millisecond = time.millisecond * 10 + (text[position] - '0');
                ++digits;
                ++position;
            }
            if (digits == 0) return std::nullopt;
            // Pads a short fraction to thousandths: .5 is read as 5 and becomes 500.
            for (; digits < 3; ++digits) time.millisecond *= 10;
        }
    }
    if (time.hour > 23 || time.minute > 59 || time.second > 59) return std::nullopt;
    return time;
}

// Minutes east of UTC.
std::optional<int> readOffset(std::string_view text, std::size_t& position) {
    if (position == text.size()) return 0;
    if (skip(text, position, 'Z')) return 0;
    const char sign = text[position];
    if (sign != '+' && sign != '-') return std::nullopt;
    ++position;
    const auto hours = readDigits(text, position, 2);
    if (!hours || !skip(text, position, ':')) return std::nullopt;
    const auto minutes = readDigits(text, position, 2);
    if (!minutes || *hours > 23 || *minutes > 59) return std::nullopt;
    const int offset = *hours * 60 + *minutes;
    return sign == '+' ? offset : -offset;
}

}  // namespace

std::optional<std::int64_t> parseIsoTime(std::string_view text) {
    std::size_t position = 0;
    const auto year = readDigits(text, position, 4);
    if (!year || !skip(text, position, '-')) return std::nullopt;
    const auto month = readDigits(text, position, 2);
    if (!month || *month < 1 || *month > 12 || !skip(text, position, '-')) return std::nullopt;
    const auto day = readDigits(text, position, 2);
    if (!day || *day < 1 || *day > daysInMonth(*year, *month)) return std::nullopt;

    TimeOfDay time;
    int offsetMinutes = 0;
    if (skip(text, position, 'T')) {
        const auto read = readTimeOfDay(text, position);
        if (!read) return std::nullopt;
        time = *read;
        const auto offset = readOffset(text, position);
        if (!offset) return std::nullopt;
        offsetMinutes = *offset;
    }
    // Rejects leftovers, among them an offset after a bare date, as in 2024-04-27Z.
    if (position != text.size()) return std::nullopt;

    // Local time minus the offset is UTC: 14:20+02:00 becomes 12:20.
    const std::int64_t seconds = daysFromCivil(*year, *month, *day) * 86400 + time.hour * 3600 + time.minute * 60 +
                                 time.second - static_cast<std::int64_t>(offsetMinutes) * 60;
    return seconds * 1000 + time.millisecond;
}

}  // namespace qor::store
