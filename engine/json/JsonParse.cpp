#include <string>

#include "engine/json/JsonParseError.h"
#include "engine/json/JsonText.h"

namespace qor {
namespace {

// Counts brackets outside strings so that deep input is refused before any of it is built.
void refuseDeepNesting(std::string_view text, std::size_t maxDepth) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) {
                throw JsonParseError("JSON nested deeper than " + std::to_string(maxDepth) + " levels");
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
}

// nlohmann's messages start with "[json.exception.<kind>] " and, for parse errors, the line and column.
std::string reasonOf(const Json::exception& error) {
    std::string_view reason = error.what();
    if (const auto kindEnd = reason.find("] "); kindEnd != std::string_view::npos) reason.remove_prefix(kindEnd + 2);
    if (reason.starts_with("parse error")) {
        if (const auto positionEnd = reason.find(": "); positionEnd != std::string_view::npos) {
            reason.remove_prefix(positionEnd + 2);
        }
    }
    return std::string(reason);
}

}  // namespace

Json parseJson(std::string_view text, std::size_t maxDepth) {
    refuseDeepNesting(text, maxDepth);
    try {
        return Json::parse(text.data(), text.data() + text.size());
    } catch (const Json::parse_error& error) {
        // The error counts bytes read, the last one being the offending one; positions count from 0.
        const std::size_t position = error.byte > 0 ? error.byte - 1 : 0;
        throw JsonParseError("Invalid JSON at position " + std::to_string(position) + ": " + reasonOf(error));
    } catch (const Json::exception& error) {
        throw JsonParseError("Invalid JSON: " + reasonOf(error));
    }
}

}  // namespace qor
