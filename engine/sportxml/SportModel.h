#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qor {

// The results of one group in the federation's sport format. Member names are the format's own German
// element and attribute names; members are in the order the attributes are written, and one without a
// value is left out of the file.
using SportText = std::optional<std::string>;

// One set: the left and the right side's score.
struct SportSatz {
    SportText heim{};
    SportText gast{};

    bool operator==(const SportSatz&) const = default;
};

// One match: the two sides' names and the match's order in its round.
struct SportSpiel {
    SportText heim{};
    SportText gast{};
    SportText no{};
    std::vector<SportSatz> satz{};

    bool operator==(const SportSpiel&) const = default;
};

struct SportRunde {
    SportText no{};
    std::vector<SportSpiel> spiel{};

    bool operator==(const SportRunde&) const = default;
};

// One player with club and licence number.
struct SportSpieler {
    SportText name{};
    SportText nachname{};
    SportText vorname{};
    SportText verein{};
    SportText spielerpass{};

    bool operator==(const SportSpieler&) const = default;
};

// One registration with its final place.
struct SportMeldung {
    SportText name{};
    SportText platz{};
    std::vector<SportSpieler> spieler{};

    bool operator==(const SportMeldung&) const = default;
};

struct SportDisziplin {
    SportText name{};
    SportText system{};
    std::vector<SportMeldung> meldung{};
    std::vector<SportRunde> runde{};

    bool operator==(const SportDisziplin&) const = default;
};

struct SportModel {
    SportDisziplin disziplin{};

    bool operator==(const SportModel&) const = default;
};

}  // namespace qor
