#pragma once

#include <string>
#include <string_view>

#include "engine/log/LogRecord.h"

namespace qor {

inline constexpr std::string_view kConsoleLineTemplate =
    "{{hh}}:{{MM}}:{{ss}} {{logLevelName}}{{nameWithDelimiterPrefix}} ";

// The console form of a record: the template filled from its metadata (the
// time of day in UTC), then the arguments separated by blanks, texts as they
// are and other values as JSON text.
std::string consoleLine(const LogRecord& record);

}  // namespace qor
