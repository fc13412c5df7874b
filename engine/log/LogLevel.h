#pragma once

#include <array>
#include <string_view>

namespace qor {

// A record is written when its level's number is at least the logger's minimum.
enum class LogLevel : int { silly = 0, trace = 1, debug = 2, info = 3, warn = 4, error = 5, fatal = 6 };

inline constexpr int kDefaultMinLogLevel = static_cast<int>(LogLevel::info);

// The lower-case names that select a minimum level, in level order.
inline constexpr std::array<std::string_view, 7> kLogLevelNames = {"silly", "trace", "debug", "info",
                                                                   "warn",  "error", "fatal"};

// The upper-case name a record carries ("INFO").
inline std::string_view logLevelName(LogLevel level) {
    static constexpr std::array<std::string_view, 7> kUpperNames = {"SILLY", "TRACE", "DEBUG", "INFO",
                                                                    "WARN",  "ERROR", "FATAL"};
    return kUpperNames[static_cast<std::size_t>(level)];
}

}  // namespace qor
