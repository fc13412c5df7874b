#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace qor::shell {

enum class LogLevel { Trace, Debug, Info, Warn, Error };

// The shell's log: every record to standard output and, once the logging
// service has started, to its file. Safe from any thread.
void log(LogLevel level, std::string_view target, std::string_view message);
void startLogFile(const std::filesystem::path& path, std::uintmax_t maxBytes);
void stopLogFile();

}  // namespace qor::shell
