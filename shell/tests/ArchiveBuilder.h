/*
 * Builds small tar.gz archives in memory for tests from a list of items. Each item becomes one
 * header, followed by data for regular files only, and paths and link targets are passed to
 * libarchive as given so that unusual entries can be made.
 */
#pragma once

#include <archive.h>
#include <archive_entry.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace qor::shell::testing {

struct ArchiveItem {
    ArchiveItem(std::string p, std::string c = "", unsigned t = AE_IFREG, std::string l = "", bool hard = false)
        : path(std::move(p)), contents(std::move(c)), type(t), link(std::move(l)), hardLink(hard) {}

    std::string path;
    std::string contents;
    unsigned type;
    std::string link;  // symlink target, or hard-link source
    bool hardLink;
};

// A gzip-compressed tar archive in memory, hostile entries included.
inline std::string makeTarGz(const std::vector<ArchiveItem>& items) {
    // Fixed room of 1 MiB for the compressed archive; libarchive reports the bytes filled through
    // used.
    std::string buffer(1 << 20, '\0');
    std::size_t used = 0;
    archive* writer = archive_write_new();
    archive_write_add_filter_gzip(writer);
    archive_write_set_format_pax_restricted(writer);
    if (archive_write_open_memory(writer, buffer.data(), buffer.size(), &used) != ARCHIVE_OK) {
        throw std::runtime_error("cannot write archive");
    }
    for (const ArchiveItem& item : items) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, item.path.c_str());
        archive_entry_set_filetype(entry, item.type);
        archive_entry_set_perm(entry, item.type == AE_IFDIR ? 0755 : 0644);
        if (item.type == AE_IFLNK) archive_entry_set_symlink(entry, item.link.c_str());
        if (item.hardLink) archive_entry_set_hardlink(entry, item.link.c_str());
        // Links and folders carry no data, so their size is 0; a hard link keeps the regular file
        // type and needs the extra check.
        archive_entry_set_size(entry, item.type == AE_IFREG && !item.hardLink ? item.contents.size() : 0);
        archive_write_header(writer, entry);
        if (item.type == AE_IFREG && !item.hardLink)
            archive_write_data(writer, item.contents.data(), item.contents.size());
        archive_entry_free(entry);
    }
    // Closing flushes the last compressed bytes and the end of the archive, so used is final only
    // after it.
    archive_write_close(writer);
    archive_write_free(writer);
    buffer.resize(used);
    return buffer;
}

}  // namespace qor::shell::testing
