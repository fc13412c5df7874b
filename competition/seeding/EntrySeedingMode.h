#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/records/EnumTexts.h"

namespace qor {

// How the seeded entries (or teams) become the first round of the new stage.
enum class EntrySeedingMode {
    Normal,                 // first with second
    CrossGroupElimination,  // one table rank by rank across the groups, standard seeding
    Elimination,            // standard seeding, groups kept apart
    DirectPlayoffs,         // pairs 1-2, 3-4 ...
    PoulesPrincipale,       // places 1-2 of every poule
    PoulesComplementaire,   // places 3-4 of every poule
};

template <>
struct EnumTexts<EntrySeedingMode> {
    static constexpr std::array<std::pair<EntrySeedingMode, std::string_view>, 6> items{{
        {EntrySeedingMode::Normal, "normal"},
        {EntrySeedingMode::CrossGroupElimination, "crossGroupElimination"},
        {EntrySeedingMode::Elimination, "elimination"},
        {EntrySeedingMode::DirectPlayoffs, "directPlayoffs"},
        {EntrySeedingMode::PoulesPrincipale, "poules-principale"},
        {EntrySeedingMode::PoulesComplementaire, "poules-complementaire"},
    }};
};

// Fails with UnreachableCaseError for a text that is no entry seeding mode.
EntrySeedingMode parseEntrySeedingMode(const std::string& text);

}  // namespace qor
