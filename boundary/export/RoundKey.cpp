/*
 * Turns a round into the text that names it in the export. A round without a name gets its number;
 * a named one gets its name, followed by the parameters that belong to that name when they are
 * present as numbers. If one of them is missing, the plain name is used.
 */
#include "boundary/export/RoundKey.h"

#include <optional>

namespace qor {
namespace {

// A parameter of the round's name, when it has that parameter as a number.
std::optional<std::string> parameter(const Round& round, const char* key) {
    if (!round.nameParams || !round.nameParams->is_object()) return std::nullopt;
    const auto found = round.nameParams->find(key);
    // Text such as "4" does not count as a number here. A number with a fraction loses it in the
    // conversion to a whole one.
    if (found == round.nameParams->end() || !found->is_number()) return std::nullopt;
    return std::to_string(found->get<std::int64_t>());
}

}  // namespace

std::string roundKey(const Round& round) {
    if (!round.name) return std::to_string(round.index + 1);
    const std::string name = toString(*round.name);
    switch (*round.name) {
        case RoundName::Finals:
            if (const auto denominator = parameter(round, "denominator")) return name + "-1-" + *denominator;
            break;
        case RoundName::WinnerBracket:
        case RoundName::LoserBracket:
            if (const auto index = parameter(round, "index")) return name + "-" + *index;
            break;
        case RoundName::DirectPlayoffsPlace: {
            // Both places are needed: winner 3 and loser 4 add "-3-4", while one alone adds
            // nothing.
            const auto winner = parameter(round, "winner");
            const auto loser = parameter(round, "loser");
            if (winner && loser) return name + "-" + *winner + "-" + *loser;
            break;
        }
        default:
            break;
    }
    return name;
}

}  // namespace qor
