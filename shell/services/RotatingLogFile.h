#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace qor::shell {

// A log file that never grows past its limit: before a line would push it
// over, the file moves to "<name>.1" (replacing an older one) and a new file
// starts.
class RotatingLogFile {
public:
    RotatingLogFile(std::filesystem::path path, std::uintmax_t maxBytes);

    void append(std::string_view line);
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path previousPath() const;

private:
    void open();

    std::filesystem::path path_;
    std::uintmax_t maxBytes_;
    std::uintmax_t size_ = 0;
    std::ofstream out_;
};

}  // namespace qor::shell
