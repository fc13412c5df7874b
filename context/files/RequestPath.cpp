/*
 * Reduces a request URI to a clean UTF-8 path and expands that path into table keys. The order
 * matters: query and fragment are cut and the trailing slash dropped while the text is still
 * encoded, so an encoded "%3F" or "%2F" stays part of the path. Only then are the escapes decoded
 * and the resulting bytes repaired as UTF-8.
 */
#include "context/files/RequestPath.h"

#include <cstdint>

namespace qor::context {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string percentDecoded(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape needs two more characters. "%41" becomes 4 * 16 + 1 = 65, the letter A, while
        // "%4" or "%zz" is copied unchanged.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = hexValue(text[i + 1]);
            const int low = hexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                bytes.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                continue;
            }
        }
        bytes.push_back(text[i]);
    }
    return bytes;
}

std::string_view pathOf(std::string_view uri) {
    const auto schemeEnd = uri.find("://");
    if (schemeEnd != std::string_view::npos) {
        uri.remove_prefix(schemeEnd + 3);
        const auto pathStart = uri.find_first_of("/?#");
        uri.remove_prefix(pathStart == std::string_view::npos ? uri.size() : pathStart);
    }
    const auto end = uri.find_first_of("?#");
    return end == std::string_view::npos ? uri : uri.substr(0, end);
}

}  // namespace

std::string utf8Lossy(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            out.push_back(static_cast<char>(lead));
            ++i;
            continue;
        }
        std::size_t length = 0;
        // These bounds apply to the second byte only. The narrower ranges set below exclude
        // overlong forms (E0, F0), surrogates (ED) and code points above U+10FFFF (F4).
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        }
        // A length of zero marks a byte that cannot start a sequence: a stray continuation byte,
        // C0, C1, or F5 and above.
        if (length == 0) {
            out += kReplacement;
            ++i;
            continue;
        }
        // The longest valid prefix of a broken sequence becomes one replacement.
        std::size_t taken = 1;
        while (taken < length && i + taken < bytes.size()) {
            const auto next = static_cast<unsigned char>(bytes[i + taken]);
            const unsigned char min = taken == 1 ? low : 0x80;
            const unsigned char max = taken == 1 ? high : 0xBF;
            if (next < min || next > max) break;
            ++taken;
        }
        if (taken == length) {
            out.append(bytes.substr(i, length));
        } else {
            out += kReplacement;
        }
        // The byte that broke the sequence is not consumed. E2 82 41 gives one replacement for the
        // first two bytes, then the letter A.
        i += taken;
    }
    return out;
}

std::string decodedRequestPath(std::string_view uri) {
    std::string_view path = pathOf(uri);
    if (!path.empty() && path.back() == '/') path.remove_suffix(1);
    return utf8Lossy(percentDecoded(path));
}

std::vector<std::string> lookupKeys(std::string_view decodedPath) {
    // Substituting a name for the empty path also keeps front() valid below.
    std::string path = decodedPath.empty() ? std::string("index.html") : std::string(decodedPath);
    if (path.front() == '/') path.erase(0, 1);
    // "/docs" is tried as "/docs", "/docs.html", "/docs/index.html" and finally "/index.html".
    return {"/" + path, "/" + path + ".html", "/" + path + "/index.html", "/index.html"};
}

}  // namespace qor::context
