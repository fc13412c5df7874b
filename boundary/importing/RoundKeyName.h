#pragma once

#include <optional>
#include <string>

#include "engine/json/Json.h"
#include "engine/records/Round.h"

namespace qor {

struct RoundNaming {
    std::optional<RoundName> name{};
    std::optional<Json> nameParams{};
};

// The name an exported round key stands for, the inverse of roundKey: no key,
// or the round's own number (index + 1), gives no name; "FINALS-1-4",
// "WINNER_BRACKET-2", "LOSER_BRACKET-3" and "DIRECT_PLAYOFFS_PLACE-3-4" give
// the name with its parameters; any other key is the name itself. A key that
// names no round name (as a number that is not the round's own) gives no
// name: the round is then shown by its number.
RoundNaming roundNamingFromKey(const std::optional<std::string>& key, int index);

}  // namespace qor
