// Build step: compresses every file of a web build folder with Brotli into one
// blob, and writes the perfect-hash index and the assembler file that links
// the blob into the program.
#include <brotli/encode.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "context/files/PerfectHash.h"

namespace fs = std::filesystem;

namespace {

struct Stored {
    std::string key;
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string compress(const std::string& bytes) {
    std::string out(BrotliEncoderMaxCompressedSize(bytes.size()) + 16, '\0');
    std::size_t size = out.size();
    if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, bytes.size(),
                               reinterpret_cast<const std::uint8_t*>(bytes.data()), &size,
                               reinterpret_cast<std::uint8_t*>(out.data()))) {
        throw std::runtime_error("brotli compression failed");
    }
    out.resize(size);
    return out;
}

std::string cppLiteral(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte > 0x7e || c == '?') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\%03o", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Hash and displace: buckets with the most keys pick their seed first.
std::vector<std::uint32_t> placeKeys(const std::vector<Stored>& files, std::vector<int>& slotOf) {
    const auto count = static_cast<std::uint32_t>(files.size());
    std::vector<std::vector<int>> buckets(count);
    for (std::size_t i = 0; i < files.size(); ++i) {
        buckets[qor::context::perfectHashBucket(files[i].key, count)].push_back(static_cast<int>(i));
    }
    std::vector<std::uint32_t> order(count);
    for (std::uint32_t i = 0; i < count; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return buckets[a].size() > buckets[b].size(); });
    std::vector<std::uint32_t> seeds(count, 0);
    std::vector<bool> taken(count, false);
    slotOf.assign(files.size(), -1);
    for (const std::uint32_t bucket : order) {
        if (buckets[bucket].empty()) break;
        for (std::uint32_t seed = 1;; ++seed) {
            if (seed == 0) throw std::runtime_error("no perfect hash found");
            std::vector<std::uint32_t> slots;
            bool fits = true;
            for (const int file : buckets[bucket]) {
                const std::uint32_t slot = qor::context::perfectHashSlot(files[file].key, seed, count);
                if (taken[slot] || std::find(slots.begin(), slots.end(), slot) != slots.end()) {
                    fits = false;
                    break;
                }
                slots.push_back(slot);
            }
            if (!fits) continue;
            seeds[bucket] = seed;
            for (std::size_t i = 0; i < slots.size(); ++i) {
                taken[slots[i]] = true;
                slotOf[buckets[bucket][i]] = static_cast<int>(slots[i]);
            }
            break;
        }
    }
    return seeds;
}

void writeText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::cerr << "usage: " << argv[0] << " <web folder> <blob> <index.cpp> <blob.S> <function> <symbol>\n";
        return 2;
    }
    try {
        const fs::path root = argv[1];
        const std::string function = argv[5];
        const std::string symbol = argv[6];
        std::vector<fs::path> paths;
        for (const auto& item : fs::recursive_directory_iterator(root)) {
            if (item.is_regular_file()) paths.push_back(item.path());
        }
        std::sort(paths.begin(), paths.end());
        if (paths.empty()) throw std::runtime_error("no files in " + root.string());

        std::string blob;
        std::map<std::string, std::pair<std::uint32_t, std::uint32_t>> byContents;
        std::vector<Stored> files;
        for (const fs::path& path : paths) {
            const std::string bytes = readFile(path);
            auto known = byContents.find(bytes);
            if (known == byContents.end()) {
                const std::string stream = compress(bytes);
                known = byContents
                            .emplace(bytes, std::make_pair(static_cast<std::uint32_t>(blob.size()),
                                                           static_cast<std::uint32_t>(stream.size())))
                            .first;
                blob += stream;
            }
            files.push_back(
                Stored{"/" + fs::relative(path, root).generic_string(), known->second.first, known->second.second});
        }

        std::vector<int> slotOf;
        const std::vector<std::uint32_t> seeds = placeKeys(files, slotOf);
        std::vector<const Stored*> slots(files.size(), nullptr);
        for (std::size_t i = 0; i < files.size(); ++i) slots[slotOf[i]] = &files[i];

        std::ostringstream index;
        index << "// Generated from " << root.generic_string() << "; do not edit.\n"
              << "#include \"context/files/EmbeddedFileTable.h\"\n\n"
              << "extern \"C\" const unsigned char " << symbol << "[];\n\n"
              << "namespace {\n\nconstexpr qor::context::EmbeddedEntry kSlots[] = {\n";
        for (const Stored* file : slots) {
            index << "    {" << cppLiteral(file->key) << ", " << file->offset << "u, " << file->size << "u},\n";
        }
        index << "};\n\nconstexpr std::uint32_t kSeeds[] = {";
        for (std::size_t i = 0; i < seeds.size(); ++i) index << (i % 16 == 0 ? "\n    " : " ") << seeds[i] << "u,";
        index << "\n};\n\n}  // namespace\n\nnamespace qor::context {\n\n"
              << "const EmbeddedFileTable& " << function << "() {\n"
              << "    static const EmbeddedFileTable table(kSlots, kSeeds, " << symbol << ");\n"
              << "    return table;\n}\n\n}  // namespace qor::context\n";

        writeText(argv[2], blob);
        writeText(argv[3], index.str());
        writeText(argv[4],
                  std::string("    .section .rodata." + symbol + ",\"a\"\n    .global " + symbol + "\n    .type " +
                              symbol + ", @object\n    .balign 16\n" + symbol + ":\n    .incbin \"" +
                              fs::absolute(argv[2]).generic_string() + "\"\n    .byte 0\n    .size " + symbol +
                              ", . - " + symbol + "\n    .section .note.GNU-stack,\"\",@progbits\n"));
        std::cout << "embedded " << files.size() << " files (" << byContents.size() << " distinct, " << blob.size()
                  << " bytes compressed)\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "embed web files: " << error.what() << "\n";
        return 1;
    }
}
