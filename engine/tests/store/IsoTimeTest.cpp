/*
 * Checks that ISO time texts turn into epoch milliseconds, that malformed ones give no value, and
 * that the clock's own output reads back unchanged.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Clock.h"
#include "engine/store/IsoTime.h"

namespace qor {
namespace {

TEST(IsoTime, ReadsTheFormsRecordsHold) {
    struct Case {
        std::string text;
        std::optional<std::int64_t> epochMs;
    };
    // A missing time means midnight and a missing zone means UTC. Offsets are subtracted:
    // 14:30+02:00 is 12:30 UTC. Digits past the milliseconds are cut, not rounded, so .772999
    // stays 772. Impossible dates, hour 24, a bare decimal point and trailing text are refused.
    const std::vector<Case> cases = {
        {"2024-04-27T14:20:00.772Z", 1714227600772},
        {"1970-01-01T00:00:00.000Z", 0},
        {"1969-12-31T23:59:59Z", -1000},
        {"2024-02-29", 1709164800000},
        {"2000-03-01T12:30", 951913800000},
        {"2000-03-01T14:30:00+02:00", 951913800000},
        {"2000-03-01T11:00:00.5-01:30", 951913800500},
        {"2024-04-27T14:20:00.772999Z", 1714227600772},
        {"2023-02-29T00:00:00Z", std::nullopt},
        {"2024-13-01T00:00:00Z", std::nullopt},
        {"2024-04-27T24:00:00Z", std::nullopt},
        {"2024-04-27T14:20:00.Z", std::nullopt},
        {"2024-04-27 14:20:00Z", std::nullopt},
        {"2024-04-27T14:20:00Zjunk", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(store::parseIsoTime(c.text), c.epochMs) << c.text;
}

TEST(IsoTime, ReadsBackWhatTheClockWrites) {
    for (const std::int64_t ms : {std::int64_t{0}, std::int64_t{1714227600772}, std::int64_t{4102444799999}})
        EXPECT_EQ(store::parseIsoTime(toIsoString(ms)), ms);
}

}  // namespace
}  // namespace qor
