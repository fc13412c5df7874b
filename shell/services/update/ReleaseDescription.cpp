/*
 * Turns the updater endpoint's JSON answer into a checked ReleaseDescription. The text is parsed,
 * then version, notes, date and this platform's url and signature are read in that order, so the
 * first member that fails its check decides the error message. The failures it detects leave as
 * CommandError, and a partly filled result is not returned. The date check works on fixed
 * character positions through two small digit helpers.
 */
#include "shell/services/update/ReleaseDescription.h"

#include "engine/json/JsonText.h"
#include "shell/bridge/CommandCall.h"

namespace qor::shell {

namespace {

// The length is checked first, so a range past the end gives false instead of reading outside the
// text.
bool digitsAt(std::string_view text, std::size_t at, std::size_t count) {
    if (text.size() < at + count) return false;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    return true;
}

// Does no checks of its own: digitsAt must have accepted the same range before.
int numberAt(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

// Returns a reference into object, so object must outlive the result. An empty text passes; where
// only completes the message.
const Json& required(const Json& object, const char* key, const char* where) {
    if (!object.is_object() || !object.contains(key) || !object.at(key).is_string()) {
        throw CommandError(std::string("the release description has no text `") + key + "`" + where);
    }
    return object.at(key);
}

}  // namespace

bool isRfc3339DateTime(std::string_view t) {
    // 2024-05-01T10:20:30(.123)?(Z|+02:00)
    if (!digitsAt(t, 0, 4) || t.size() < 20 || t[4] != '-' || !digitsAt(t, 5, 2) || t[7] != '-' || !digitsAt(t, 8, 2) ||
        (t[10] != 'T' && t[10] != 't' && t[10] != ' ') || !digitsAt(t, 11, 2) || t[13] != ':' || !digitsAt(t, 14, 2) ||
        t[16] != ':' || !digitsAt(t, 17, 2)) {
        return false;
    }
    const int month = numberAt(t, 5, 2);
    const int day = numberAt(t, 8, 2);
    // Second 60 is let through for leap seconds.
    if (month < 1 || month > 12 || day < 1 || day > 31 || numberAt(t, 11, 2) > 23 || numberAt(t, 14, 2) > 59 ||
        numberAt(t, 17, 2) > 60) {
        return false;
    }
    // Index 19, just after the seconds, exists because shorter texts were refused above. If .123Z
    // follows there, at stops at 23 and zone is Z.
    std::size_t at = 19;
    if (t[at] == '.') {
        const std::size_t start = ++at;
        while (at < t.size() && t[at] >= '0' && t[at] <= '9') ++at;
        if (at == start) return false;
    }
    const std::string_view zone = t.substr(at);
    if (zone == "Z" || zone == "z") return true;
    return zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') && digitsAt(zone, 1, 2) && zone[3] == ':' &&
           digitsAt(zone, 4, 2) && numberAt(zone, 1, 2) <= 23 && numberAt(zone, 4, 2) <= 59;
}

ReleaseDescription parseReleaseDescription(std::string_view text) {
    Json json;
    try {
        json = parseJson(text);
    } catch (const std::exception& error) {
        throw CommandError(std::string("the release description is not JSON: ") + error.what());
    }
    ReleaseDescription release;
    const std::string version = required(json, "version", "").get<std::string>();
    const auto parsed = parseSemVer(version);
    if (!parsed) throw CommandError("invalid value for `version`: " + version);
    release.version = *parsed;
    if (json.contains("notes") && json.at("notes").is_string()) release.notes = json.at("notes").get<std::string>();
    // A null date counts as absent, but another value that is not text is an error, whereas notes
    // of the wrong type are just skipped.
    if (json.contains("pub_date") && !json.at("pub_date").is_null()) {
        const Json& date = json.at("pub_date");
        if (!date.is_string() || !isRfc3339DateTime(date.get<std::string>())) {
            throw CommandError("invalid value for `pub_date`: not an RFC 3339 date and time");
        }
        release.pubDate = date.get<std::string>();
    }
    const std::string platform(kUpdatePlatform);
    if (!json.contains("platforms") || !json.at("platforms").is_object() || !json.at("platforms").contains(platform)) {
        throw CommandError("the platform `" + platform + "` was not found on the response `platforms` object");
    }
    const Json& target = json.at("platforms").at(platform);
    release.url = required(target, "url", " for this platform").get<std::string>();
    release.signature = required(target, "signature", " for this platform").get<std::string>();
    release.raw = json;
    return release;
}

}  // namespace qor::shell
