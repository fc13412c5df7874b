/*
 * Appends lines to a file and keeps a running size, so rotation is decided without asking the file
 * system for each line. The class does no locking of its own; Log.cpp calls it under its mutex.
 */
#include "shell/services/RotatingLogFile.h"

#include <system_error>
#include <utility>

namespace qor::shell {

RotatingLogFile::RotatingLogFile(std::filesystem::path path, std::uintmax_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes) {
    std::error_code error;
    std::filesystem::create_directories(path_.parent_path(), error);
    open();
}

std::filesystem::path RotatingLogFile::previousPath() const {
    std::filesystem::path previous = path_;
    previous += ".1";
    return previous;
}

void RotatingLogFile::open() {
    std::error_code error;
    const auto existing = std::filesystem::file_size(path_, error);
    // Append mode continues a file from an earlier run, so its size counts too.
    size_ = error ? 0 : existing;
    out_.open(path_, std::ios::binary | std::ios::app);
}

void RotatingLogFile::append(std::string_view line) {
    if (line.size() > maxBytes_) line = line.substr(0, maxBytes_);
    // With a limit of 100 and 90 bytes written, a line of 20 rotates first and the new file then
    // holds 20.
    if (size_ + line.size() > maxBytes_ && size_ > 0) {
        out_.close();
        std::error_code error;
        std::filesystem::rename(path_, previousPath(), error);
        if (error) std::filesystem::remove(path_, error);
        open();
    }
    if (!out_) return;
    out_.write(line.data(), static_cast<std::streamsize>(line.size()));
    out_.flush();
    size_ += line.size();
}

}  // namespace qor::shell
