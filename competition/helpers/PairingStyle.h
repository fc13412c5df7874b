#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/records/EnumTexts.h"

namespace qor {

// How a ranked list is cut into teams or pairs.
enum class PairingStyle { FirstWithSecond, FirstWithMiddle, FirstWithLast, Random, Lhm, FirstHalfWithRandom };

template <>
struct EnumTexts<PairingStyle> {
    static constexpr std::array<std::pair<PairingStyle, std::string_view>, 6> items{{
        {PairingStyle::FirstWithSecond, "firstWithSecond"},
        {PairingStyle::FirstWithMiddle, "firstWithMiddle"},
        {PairingStyle::FirstWithLast, "firstWithLast"},
        {PairingStyle::Random, "random"},
        {PairingStyle::Lhm, "lhm"},
        {PairingStyle::FirstHalfWithRandom, "firstHalfWithRandom"},
    }};
};

// Fails with UnreachableCaseError for a text that is no pairing style.
PairingStyle parsePairingStyle(const std::string& text);

}  // namespace qor
