#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace qor {

struct CodePosition {
    std::string file;
    int line = 0;
};

struct LogMeta {
    int logLevelId = 0;
    std::string logLevelName;              // upper case, "INFO"
    std::string name;                      // the logger's display name; empty for the root
    std::string date;                      // ISO-8601 in UTC
    std::string runtime;                   // "wasm" or "native"
    std::optional<CodePosition> position;  // only outside production, only when the call site gave one
};

// What a transport receives: the logged arguments in their order, secrets
// already masked, and the metadata.
struct LogRecord {
    std::vector<Json> arguments;
    LogMeta meta;
};

using LogTransport = std::function<void(const LogRecord&)>;

}  // namespace qor
