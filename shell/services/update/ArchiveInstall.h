#pragma once

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qor::shell {

class InstallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// True when an archive entry's path stays inside the folder it is unpacked
// into: relative, and no ".." that climbs above it.
bool staysInside(std::string_view entryPath);

// Unpacks a gzip-compressed tar archive into an existing empty folder.
// Entries that would leave it (absolute paths, "..", links pointing out,
// hard links, devices) fail the whole unpack with InstallError.
void unpackArchive(std::span<const unsigned char> archive, const std::filesystem::path& folder);

// Replaces the install folder by the archive's contents: unpacked beside it,
// swapped in by renaming, the old contents removed. The old install stays as
// it was when anything fails.
void installArchive(std::span<const unsigned char> archive, const std::filesystem::path& installFolder);

}  // namespace qor::shell
