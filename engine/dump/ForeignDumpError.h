#pragma once

#include <stdexcept>

#include "engine/ids/IdKinds.h"

namespace qor {

// A dump can only stand in for the tournament it was taken of.
class ForeignDumpError : public std::runtime_error {
public:
    ForeignDumpError(const TournamentId& dumped, const TournamentId& target)
        : std::runtime_error("The dump of tournament " + dumped.str() + " cannot be loaded into tournament " +
                             target.str()) {}
};

}  // namespace qor
