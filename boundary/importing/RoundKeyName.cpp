/*
 * Turns the text key of an exported round back into a round name and its parameters. The forms
 * with parameters are tried one after another, each needing its prefix and an exact number of
 * counts separated by dashes. A key that fits none of them goes to the plain name lookup whole.
 */
#include "boundary/importing/RoundKeyName.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace qor {
namespace {

// Round parameters are small counts; more digits than this are no parameter.
constexpr std::size_t kMaxParameterDigits = 9;

// Digits alone pass, so signs and blanks are refused. Nine digits reach 999999999 at most, which
// fits a 32-bit int, so stoi cannot throw out of range.
std::optional<int> parameterValue(std::string_view text) {
    if (text.empty() || text.size() > kMaxParameterDigits) return std::nullopt;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    return std::stoi(std::string(text));
}

// The parameters after "<prefix>-", separated by "-", when there are exactly `count` of them.
std::optional<std::vector<int>> parameters(std::string_view key, std::string_view prefix, std::size_t count) {
    if (!key.starts_with(prefix) || key.size() <= prefix.size() || key[prefix.size()] != '-') return std::nullopt;
    std::string_view rest = key.substr(prefix.size() + 1);
    std::vector<int> values;
    while (true) {
        // Without a further dash, substr takes the whole rest. A doubled or trailing dash, as in
        // "3--4" or "3-", leaves an empty piece, and that refuses the key.
        const std::size_t dash = rest.find('-');
        const std::optional<int> value = parameterValue(rest.substr(0, dash));
        if (!value) return std::nullopt;
        values.push_back(*value);
        if (dash == std::string_view::npos) break;
        rest.remove_prefix(dash + 1);
    }
    if (values.size() != count) return std::nullopt;
    return values;
}

}  // namespace

RoundNaming roundNamingFromKey(const std::optional<std::string>& key, int index) {
    // Widened before adding, so the largest int index does not overflow.
    if (!key || *key == std::to_string(static_cast<long long>(index) + 1)) return {};
    // The prefix includes the "1-" part's digit: "FINALS-1-4" leaves "4" as the denominator.
    if (const auto finals = parameters(*key, "FINALS-1", 1))
        return {RoundName::Finals, Json{{"denominator", (*finals)[0]}}};
    for (const RoundName bracket : {RoundName::WinnerBracket, RoundName::LoserBracket}) {
        if (const auto bracketIndex = parameters(*key, toString(bracket), 1))
            return {bracket, Json{{"index", (*bracketIndex)[0]}}};
    }
    if (const auto places = parameters(*key, toString(RoundName::DirectPlayoffsPlace), 2))
        return {RoundName::DirectPlayoffsPlace, Json{{"winner", (*places)[0]}, {"loser", (*places)[1]}}};
    return {parseEnum<RoundName>(*key), std::nullopt};
}

}  // namespace qor
