/*
 * Replaces an install folder by the contents of a compressed tar archive held in memory.
 * installArchive unpacks into a fresh folder beside the installed one, then swaps the two by
 * renaming, so the running install is untouched until unpacking has succeeded. unpackArchive
 * passes each entry through checkEntry before writing it, and staysInside does the path arithmetic
 * for that check.
 */
#include "shell/services/update/ArchiveInstall.h"

#include <archive.h>
#include <archive_entry.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

namespace qor::shell {

namespace {

using Reader = std::unique_ptr<archive, decltype(&archive_read_free)>;
using Writer = std::unique_ptr<archive, decltype(&archive_write_free)>;

std::string archiveError(archive* handle) {
    const char* text = archive_error_string(handle);
    // libarchive returns null when it has recorded no error text.
    return text ? text : "unknown archive error";
}

void checkEntry(archive_entry* entry) {
    const char* rawPath = archive_entry_pathname(entry);
    const std::string path = rawPath ? rawPath : "";
    if (path.empty() || !staysInside(path)) throw InstallError("the archive entry " + path + " leaves its folder");
    // A hard link is marked by its link name and not by its file type, so the type test below
    // would not notice it.
    if (archive_entry_hardlink(entry) != nullptr) throw InstallError("the archive entry " + path + " is a hard link");
    const auto type = archive_entry_filetype(entry);
    if (type == AE_IFLNK) {
        const char* rawTarget = archive_entry_symlink(entry);
        const std::string target = rawTarget ? rawTarget : "";
        const auto slash = path.rfind('/');
        const std::string base = slash == std::string::npos ? "" : path.substr(0, slash + 1);
        if (target.empty() || !staysInside(base + target)) {
            throw InstallError("the archive entry " + path + " links out of its folder");
        }
    } else if (type != AE_IFREG && type != AE_IFDIR) {
        throw InstallError("the archive entry " + path + " is not a file or folder");
    }
}

// mkdtemp overwrites the six X's in place, which is why the path is a modifiable string, and
// creates the folder with mode 0700.
std::filesystem::path makeTempFolder(const std::filesystem::path& parent, const std::string& pattern) {
    std::string path = (parent / pattern).string();
    if (mkdtemp(path.data()) == nullptr) {
        throw InstallError(std::string("failed to move the new app into place: ") + std::strerror(errno));
    }
    return path;
}

}  // namespace

// Counts the depth part by part without touching the disk. "a/../b" goes 1, 0, 1 and is accepted;
// "a/../../b" goes 1, 0, -1 and is refused at once, even though a later name would bring the count
// back up. Empty parts and "." leave the depth alone.
bool staysInside(std::string_view entryPath) {
    if (entryPath.empty() || entryPath.front() == '/') return false;
    int depth = 0;
    std::size_t start = 0;
    // The equal case covers a path ending in a slash: "a/" has a last, empty part starting at its
    // size.
    while (start <= entryPath.size()) {
        const auto slash = entryPath.find('/', start);
        const std::string_view part =
            entryPath.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part == "..") {
            if (--depth < 0) return false;
        } else if (!part.empty() && part != ".") {
            ++depth;
        }
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

// Entries are written as they are read, so a failure leaves the earlier ones in the folder;
// installArchive then deletes it.
void unpackArchive(std::span<const unsigned char> bytes, const std::filesystem::path& folder) {
    const Reader reader(archive_read_new(), &archive_read_free);
    // Only gzip and tar are enabled, so an archive of another format, such as zip, fails to read.
    archive_read_support_filter_gzip(reader.get());
    archive_read_support_format_tar(reader.get());
    if (archive_read_open_memory(reader.get(), bytes.data(), bytes.size()) != ARCHIVE_OK) {
        throw InstallError("the update archive cannot be read: " + archiveError(reader.get()));
    }
    const Writer writer(archive_write_disk_new(), &archive_write_free);
    // Entry paths are checked above and then put below the folder, so they
    // reach the writer as absolute paths.
    archive_write_disk_set_options(
        writer.get(), ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_SECURE_SYMLINKS | ARCHIVE_EXTRACT_SECURE_NODOTDOT);
    archive_entry* entry = nullptr;
    while (true) {
        const int status = archive_read_next_header(reader.get(), &entry);
        if (status == ARCHIVE_EOF) break;
        // Mere warnings from libarchive end the unpack too, since only ARCHIVE_OK passes.
        if (status != ARCHIVE_OK) throw InstallError("the update archive is damaged: " + archiveError(reader.get()));
        // Has to come before the folder is put in front, because the check refuses absolute paths.
        checkEntry(entry);
        const std::string target = (folder / archive_entry_pathname(entry)).string();
        archive_entry_set_pathname(entry, target.c_str());
        if (archive_write_header(writer.get(), entry) != ARCHIVE_OK) {
            throw InstallError("cannot unpack " + target + ": " + archiveError(writer.get()));
        }
        const void* block = nullptr;
        std::size_t size = 0;
        la_int64_t offset = 0;
        int read = ARCHIVE_OK;
        while ((read = archive_read_data_block(reader.get(), &block, &size, &offset)) == ARCHIVE_OK) {
            // Passing the offset on keeps the gaps of sparse files.
            if (archive_write_data_block(writer.get(), block, size, offset) != ARCHIVE_OK) {
                throw InstallError("cannot unpack " + target + ": " + archiveError(writer.get()));
            }
        }
        // The loop stops on the first result other than ARCHIVE_OK; only ARCHIVE_EOF means that
        // the entry was complete.
        if (read != ARCHIVE_EOF) throw InstallError("the update archive is damaged: " + archiveError(reader.get()));
        if (archive_write_finish_entry(writer.get()) != ARCHIVE_OK) {
            throw InstallError("cannot unpack " + target + ": " + archiveError(writer.get()));
        }
    }
    // Closing applies folder times and permissions that libarchive holds back until the contents
    // are written. Called explicitly because the release by the unique_ptr would drop its error.
    if (archive_write_close(writer.get()) != ARCHIVE_OK) {
        throw InstallError("cannot unpack the update: " + archiveError(writer.get()));
    }
}

void installArchive(std::span<const unsigned char> archive, const std::filesystem::path& installFolder) {
    // "/opt/app/" has an empty file name, and its parent path is "/opt/app". Without this step the
    // name would be empty and the staging folder would land inside the install.
    const std::filesystem::path folder = installFolder.has_filename() ? installFolder : installFolder.parent_path();
    const std::filesystem::path parent = folder.parent_path();
    const std::string name = folder.filename().string();
    // For "/opt/app" this is "/opt/.app.new-" plus six random characters. Being a sibling, it can
    // take the install's place by a plain rename.
    const std::filesystem::path staging = makeTempFolder(parent, "." + name + ".new-XXXXXX");
    std::error_code ignored;
    try {
        unpackArchive(archive, staging);
    } catch (...) {
        std::filesystem::remove_all(staging, ignored);
        throw;
    }
    const bool hadInstall = std::filesystem::exists(folder);
    // A temporary folder is private; the installed one keeps its permissions.
    const auto permissions =
        hadInstall ? std::filesystem::status(folder, ignored).permissions() : std::filesystem::perms(0755);
    std::filesystem::permissions(staging, permissions, ignored);
    std::filesystem::path old;
    try {
        if (hadInstall) old = makeTempFolder(parent, "." + name + ".old-XXXXXX");
    } catch (...) {
        std::filesystem::remove_all(staging, ignored);
        throw;
    }
    // rename may replace an empty folder, so the one just made serves to reserve an unused name.
    if (hadInstall && std::rename(folder.c_str(), old.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        std::filesystem::remove_all(staging, ignored);
        std::filesystem::remove(old, ignored);
        throw InstallError("failed to move the new app into place: " + reason);
    }
    if (std::rename(staging.c_str(), folder.c_str()) != 0) {
        // Saved before the rollback, whose own calls may change errno.
        const std::string reason = std::strerror(errno);
        // Puts the old install back under its name, since the first rename has already moved it
        // away.
        if (hadInstall) std::rename(old.c_str(), folder.c_str());
        std::filesystem::remove_all(staging, ignored);
        throw InstallError("failed to move the new app into place: " + reason);
    }
    // The new app is in place by now, so a failure to delete the old one is ignored and may leave
    // its folder behind.
    if (hadInstall) std::filesystem::remove_all(old, ignored);
}

}  // namespace qor::shell
