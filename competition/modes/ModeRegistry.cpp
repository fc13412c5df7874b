/*
 * Turns a mode id into a new mode object. A table fixed at compile time pairs each id with a
 * function that makes the mode; createMode searches it and calls the function found. No mode
 * object exists until then, and the caller owns the one it gets.
 */
#include "competition/modes/ModeRegistry.h"

#include <array>

#include "competition/modes/DirectPlayoffsMode.h"
#include "competition/modes/DoubleEliminationMode.h"
#include "competition/modes/EliminationMode.h"
#include "competition/modes/LastOneStandingMode.h"
#include "competition/modes/LordHaveMercyMode.h"
#include "competition/modes/MonsterDypMode.h"
#include "competition/modes/PoulesMode.h"
#include "competition/modes/RoundRobinMode.h"
#include "competition/modes/RoundsMode.h"
#include "competition/modes/SnakeDrawMode.h"
#include "competition/modes/SwissMode.h"
#include "competition/modes/WhistMode.h"
#include "engine/modes/UnknownModeError.h"

namespace qor {
namespace {

struct RegisteredMode {
    std::string_view id;
    std::unique_ptr<TournamentMode> (*create)();
};

// Mode needs a constexpr kId and a default constructor. The lambda captures nothing, which lets it
// convert to the plain function pointer in the table.
template <class Mode>
constexpr RegisteredMode registered() {
    return {Mode::kId, []() -> std::unique_ptr<TournamentMode> { return std::make_unique<Mode>(); }};
}

constexpr std::array kModes{
    registered<SwissMode>(),
    registered<RoundsMode>(),
    registered<RoundRobinMode>(),
    registered<EliminationMode>(),
    registered<DoubleEliminationMode>(),
    registered<DirectPlayoffsMode>(),
    registered<LordHaveMercyMode>(),
    registered<PoulesMode>(),
    registered<SnakeDrawMode>(),
    registered<MonsterDypMode>(),
    registered<LastOneStandingMode>(),
    registered<WhistMode>(),
};

// The first equal id wins, so ids in the table must be unique. An unknown id throws, so createMode
// never returns null.
const RegisteredMode& registeredMode(std::string_view modeId) {
    for (const RegisteredMode& mode : kModes) {
        if (mode.id == modeId) return mode;
    }
    throw UnknownModeError(std::string(modeId));
}

}  // namespace

std::unique_ptr<TournamentMode> createMode(std::string_view modeId) {
    return registeredMode(modeId).create();
}

}  // namespace qor
