/*
 * Gives a test its own folder for as long as the object lives.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace qor::shell::testing {

// A fresh folder under /tmp, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qor-shell-test-XXXXXX").string();
        // mkdtemp writes the final name over the X characters, so it needs a writable buffer.
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // With an error code, failed cleanup doesn't throw from the destructor.
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace qor::shell::testing
