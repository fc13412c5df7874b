#pragma once

#include <cstdint>
#include <string>

namespace qor {

// Milliseconds since the epoch. Injected: persistence reads the server-corrected
// clock, everything else the local one, and tests a fake one.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t nowMs() const = 0;
};

class SystemClock final : public Clock {
public:
    std::int64_t nowMs() const override;
};

// ISO-8601 text in UTC with milliseconds, as "2024-04-27T14:20:00.772Z".
std::string toIsoString(std::int64_t epochMs);

}  // namespace qor
