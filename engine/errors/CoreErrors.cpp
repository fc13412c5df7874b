/*
 * These constructors pass their own key and a JSON object of parameters to the CoreError base, and
 * they check nothing.
 */
#include "engine/errors/CoreErrors.h"

namespace qor {

// The double braces make an object, {"state": ...}, because a list made up of string-and-value
// pairs is read as members. Single braces would give a two-element array.
InvalidTournamentStateError::InvalidTournamentStateError(const std::string& state)
    : CoreError(std::string(kKey), Json{{"state", state}}) {}

LateCheckInNotPossibleError::LateCheckInNotPossibleError()
    : CoreError(std::string(kKey), Json{{"message", "Check-in is not possible anymore"}}) {}

NotEnoughEntriesError::NotEnoughEntriesError(const std::string& disciplineName, const std::string& disciplineShortName)
    : CoreError(std::string(kKey),
                Json{{"disciplineName", disciplineName}, {"disciplineShortName", disciplineShortName}}) {}

// Passes the key alone, without a parameter object.
NoNewRoundPossibleError::NoNewRoundPossibleError() : CoreError(std::string(kKey)) {}

InvalidPouleSizeError::InvalidPouleSizeError(const std::string& pouleName, std::int64_t count)
    : CoreError(std::string(kKey), Json{{"pouleName", pouleName}, {"count", count}}) {}

InvalidPoulesEntryCountError::InvalidPoulesEntryCountError(std::int64_t count)
    : CoreError(std::string(kKey), Json{{"count", count}}) {}

}  // namespace qor
