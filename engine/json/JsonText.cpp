/*
 * Writes JSON values as text by appending to a single output string. appendValue chooses the form
 * by type and recurses through appendObject and appendArray, while strings and member names share
 * appendString. The two public functions differ only at the top level, where one member of a
 * record can be left out. Object members are written in the order the value holds them, so equal
 * records with a different member order give different texts.
 */
#include "engine/json/JsonText.h"

#include <cmath>
#include <cstdint>

#include "engine/json/JsonTextError.h"
#include "engine/json/Utf8.h"

namespace qor {
namespace {

// 0x7F passes unescaped. Bytes from 0x80 up are refused here so that appendString decodes them
// instead of copying them.
bool needsNoEscape(unsigned char byte) {
    return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\';
}

void appendEscaped(std::string& out, unsigned char byte) {
    switch (byte) {
        case '"':
            out += "\\\"";
            return;
        case '\\':
            out += "\\\\";
            return;
        case '\b':
            out += "\\b";
            return;
        case '\f':
            out += "\\f";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        default: {
            constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
}

// JSON.stringify's escaping. The text is read as UTF-8 and an ill-formed sequence becomes U+FFFD, the character a
// JavaScript string decoded from those bytes would hold.
void appendString(std::string& out, std::string_view text) {
    out += '"';
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t runStart = pos;
        while (pos < text.size() && needsNoEscape(static_cast<unsigned char>(text[pos]))) ++pos;
        // Copies a whole run of plain characters at once. The run is empty when two special
        // characters follow each other.
        out.append(text.substr(runStart, pos - runStart));
        if (pos == text.size()) break;
        const auto byte = static_cast<unsigned char>(text[pos]);
        if (byte >= 0x80) {
            // decodeNext moves pos past what it read, at least one byte, so the loop always
            // advances; the other branch has to step by itself.
            utf8::append(out, utf8::decodeNext(text, pos));
        } else {
            appendEscaped(out, byte);
            ++pos;
        }
    }
    out += '"';
}

// Declared ahead because objects and arrays write their members through it and it calls them in
// turn.
void appendValue(std::string& out, const Json& value);

// A null leftOutMember keeps everything. The name applies to this object alone: nested objects are
// written through appendValue, which passes null, so an inner member of the same name stays.
void appendObject(std::string& out, const Json& object, const std::string_view* leftOutMember) {
    out += '{';
    bool first = true;
    for (const auto& [key, member] : object.items()) {
        if (leftOutMember != nullptr && key == *leftOutMember) continue;
        // The comma depends on what has been written, not on the position, so leaving out the
        // first member of {"hash": 1, "a": 2} gives {"a":2} without a stray comma.
        if (!first) out += ',';
        first = false;
        appendString(out, key);
        out += ':';
        appendValue(out, member);
    }
    out += '}';
}

void appendArray(std::string& out, const Json& array) {
    out += '[';
    bool first = true;
    for (const Json& element : array) {
        if (!first) out += ',';
        first = false;
        appendValue(out, element);
    }
    out += ']';
}

void appendValue(std::string& out, const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            out += "null";
            return;
        case Json::value_t::boolean:
            out += value.get<bool>() ? "true" : "false";
            return;
        // JavaScript numbers are doubles: a 64-bit integer is written as the double nearest to it.
        case Json::value_t::number_integer:
            // 9007199254740993 has no double of its own and comes out as 9007199254740992.
            out += numberToJsText(static_cast<double>(value.get<std::int64_t>()));
            return;
        case Json::value_t::number_unsigned:
            out += numberToJsText(static_cast<double>(value.get<std::uint64_t>()));
            return;
        case Json::value_t::number_float: {
            const double number = value.get<double>();
            // JSON has no NaN or infinity, and JSON.stringify writes null for them.
            out += std::isfinite(number) ? numberToJsText(number) : "null";
            return;
        }
        case Json::value_t::string:
            appendString(out, value.get_ref<const std::string&>());
            return;
        case Json::value_t::array:
            appendArray(out, value);
            return;
        case Json::value_t::object:
            appendObject(out, value, nullptr);
            return;
        case Json::value_t::binary:
        case Json::value_t::discarded:
            break;
    }
    // Leaves by exception, so the caller never receives a partly written text.
    throw JsonTextError(std::string("A JSON value of type ") + value.type_name() + " has no JSON text");
}

}  // namespace

std::string toJsonText(const Json& value) {
    std::string out;
    appendValue(out, value);
    return out;
}

std::string toJsonTextWithout(const Json& record, std::string_view memberName) {
    // appendObject walks named members, so other kinds of value take the ordinary path.
    if (!record.is_object()) return toJsonText(record);
    std::string out;
    appendObject(out, record, &memberName);
    return out;
}

}  // namespace qor
