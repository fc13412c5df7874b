/*
 * Finds the running program through Linux's /proc link; a failed read gives an empty path, not an
 * exception.
 */
#include <system_error>

#include "shell/platform/ShellSeams.h"

namespace qor::shell {

std::filesystem::path runningExecutable() {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : path;
}

}  // namespace qor::shell
