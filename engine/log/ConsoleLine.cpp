/*
 * Builds the text in two steps: fillTemplate replaces each {{key}} through a map that consoleLine
 * makes from the metadata, then consoleLine appends the arguments.
 */
#include "engine/log/ConsoleLine.h"

#include <map>

#include "engine/json/JsonText.h"

namespace qor {

namespace {

std::string fillTemplate(std::string_view pattern, const std::map<std::string, std::string, std::less<>>& values) {
    std::string out;
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t open = pattern.find("{{", at);
        const std::size_t close = open == std::string_view::npos ? open : pattern.find("}}", open + 2);
        // An opening mark without a closing one ends the search too; the rest of the pattern is
        // copied unchanged below.
        if (close == std::string_view::npos) break;
        out.append(pattern.substr(at, open - at));
        const auto value = values.find(pattern.substr(open + 2, close - open - 2));
        // A key that the map lacks leaves nothing in its place.
        if (value != values.end()) out += value->second;
        at = close + 2;
    }
    if (at < pattern.size()) out.append(pattern.substr(at));
    return out;
}

}  // namespace

std::string consoleLine(const LogRecord& record) {
    const std::string& date = record.meta.date;  // "2024-04-27T14:20:00.772Z"
    // Two digits at a fixed offset: in the sample date 11 gives "14", 14 gives "20" and 17 gives
    // "00". A date too short yields an empty text, where substr could throw.
    const auto datePart = [&date](std::size_t from) { return date.size() >= from + 2 ? date.substr(from, 2) : ""; };
    std::string line = fillTemplate(
        kConsoleLineTemplate, {{"hh", datePart(11)},
                               {"MM", datePart(14)},
                               {"ss", datePart(17)},
                               {"logLevelName", record.meta.logLevelName},
                               {"nameWithDelimiterPrefix", record.meta.name.empty() ? "" : " " + record.meta.name}});
    for (std::size_t i = 0; i < record.arguments.size(); ++i) {
        const Json& argument = record.arguments[i];
        if (i > 0) line += ' ';
        line += argument.is_string() ? argument.get<std::string>() : toJsonText(argument);
    }
    return line;
}

}  // namespace qor
