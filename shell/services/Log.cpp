/*
 * Formats each record as one line and writes it to standard output and, while a log file is set,
 * to that file as well. One mutex guards both the output and the file pointer, so lines from
 * several threads do not mix and the file can be started or stopped while others are logging.
 */
#include "shell/services/Log.h"

#include <cstdio>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>

#include "shell/services/RotatingLogFile.h"

namespace qor::shell {

namespace {

std::mutex& logMutex() {
    static std::mutex mutex;
    return mutex;
}

// Null until startLogFile and again after stopLogFile. Hold logMutex() for each read or change.
std::unique_ptr<RotatingLogFile>& logFile() {
    static std::unique_ptr<RotatingLogFile> file;
    return file;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Trace:
            return "TRACE";
        case LogLevel::Debug:
            return "DEBUG";
        case LogLevel::Info:
            return "INFO";
        case LogLevel::Warn:
            return "WARN";
        case LogLevel::Error:
            return "ERROR";
    }
    return "INFO";
}

}  // namespace

void log(LogLevel level, std::string_view target, std::string_view message) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "[%Y-%m-%d][%H:%M:%S]", &local);
    std::string line = std::string(stamp) + "[" + std::string(target) + "][" + levelName(level) + "] ";
    line.append(message);
    line += '\n';
    // The line is complete before the lock is taken, so other threads wait only for the writing.
    const std::lock_guard<std::mutex> lock(logMutex());
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
    if (logFile()) logFile()->append(line);
}

void startLogFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    const std::lock_guard<std::mutex> lock(logMutex());
    // A second call opens the new file first; the assignment then destroys the earlier one.
    logFile() = std::make_unique<RotatingLogFile>(path, maxBytes);
}

void stopLogFile() {
    const std::lock_guard<std::mutex> lock(logMutex());
    logFile().reset();
}

}  // namespace qor::shell
