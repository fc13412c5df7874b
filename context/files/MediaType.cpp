/*
 * Picks a media type in three steps: a signature at a fixed offset in the content, then the
 * extension after the last dot of the path, then text/html. Content therefore outranks the name,
 * except for paths ending in .svg. Both tables are searched from the top and the first match wins.
 */
#include "context/files/MediaType.h"

#include <initializer_list>

namespace qor::context {

namespace {

struct Signature {
    std::size_t at;
    // Entries need the sv suffix because some contain zero bytes, at which a plain C string would
    // end. The wasm literal is split since "\x00a" would be read as a single escape.
    std::string_view bytes;
    const char* type;
};

using namespace std::string_view_literals;

// Formats the web build ships, and a few other common ones.
const std::initializer_list<Signature> kSignatures = {
    {0, "\x89PNG\r\n\x1a\n"sv, "image/png"},
    {0, "\xff\xd8\xff"sv, "image/jpeg"},
    {0, "GIF87a"sv, "image/gif"},
    {0, "GIF89a"sv, "image/gif"},
    {8, "WEBP"sv, "image/webp"},
    {0, "\x00\x00\x01\x00"sv, "image/vnd.microsoft.icon"},
    {0, "wOFF"sv, "font/woff"},
    {0, "wOF2"sv, "font/woff2"},
    {0, "%PDF-"sv, "application/pdf"},
    {0, "PK\x03\x04"sv, "application/zip"},
    {0, "\x1f\x8b"sv, "application/gzip"},
    {0,
     "\x00"
     "asm"sv,
     "application/wasm"},
    {4, "ftyp"sv, "video/mp4"},
};

const char* recognised(std::string_view content) {
    for (const Signature& signature : kSignatures) {
        // The length test keeps substr in range for short content: the WebP entry, at offset 8
        // with 4 bytes, needs at least 12.
        if (content.size() >= signature.at + signature.bytes.size() &&
            content.substr(signature.at, signature.bytes.size()) == signature.bytes) {
            // WebP sits inside a RIFF container.
            if (signature.at == 8 && content.substr(0, 4) != "RIFF") continue;
            return signature.type;
        }
    }
    return nullptr;
}

struct Extension {
    std::string_view extension;
    const char* type;
};

const std::initializer_list<Extension> kExtensions = {
    {"css", "text/css"},
    {"less", "text/css"},
    {"sass", "text/css"},
    {"styl", "text/css"},
    {"csv", "text/csv"},
    {"html", "text/html"},
    {"ico", "image/vnd.microsoft.icon"},
    {"js", "text/javascript"},
    {"mjs", "text/javascript"},
    {"json", "application/json"},
    {"jsonld", "application/ld+json"},
    {"mp4", "video/mp4"},
    {"bin", "application/octet-stream"},
    {"rtf", "application/rtf"},
    {"svg", "image/svg+xml"},
    {"txt", "text/plain"},
};

bool endsWith(std::string_view text, std::string_view end) {
    // The size test comes first because the subtraction would wrap around for a text shorter than
    // the ending.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

std::string mediaTypeFor(std::string_view requestedPath, std::string_view content) {
    if (!endsWith(requestedPath, ".svg")) {
        const char* type = recognised(content);
        if (type != nullptr) return type;
    }
    const auto dot = requestedPath.rfind('.');
    // "/a.min.js" gives "js". In "/v1.2/page" the last dot lies in a directory name, giving
    // "2/page", which matches nothing and falls through to text/html. The comparison is
    // case-sensitive.
    if (dot != std::string_view::npos) {
        const std::string_view extension = requestedPath.substr(dot + 1);
        for (const Extension& known : kExtensions) {
            if (known.extension == extension) return known.type;
        }
    }
    return "text/html";
}

}  // namespace qor::context
