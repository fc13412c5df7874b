/*
 * Exception types that differ in their key and in the values their constructors demand; both
 * travel in the shared CoreError base, so a handler can catch one type or catch the base and
 * compare keys.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/errors/CoreError.h"

namespace qor {

// The engine's translatable errors. Each holds its key as kKey, so a caught
// error's message() can be compared with it.

class InvalidTournamentStateError : public CoreError {
public:
    // A compile-time constant, readable without an instance. The constructor copies it into a
    // std::string for the base.
    static constexpr std::string_view kKey = "QOR_CORE-ERROR-INVALID_TOURNAMENT_STATE";
    // Explicit, so that a plain string never turns into this error by implicit conversion.
    explicit InvalidTournamentStateError(const std::string& state);
};

class LateCheckInNotPossibleError : public CoreError {
public:
    static constexpr std::string_view kKey = "QOR_CORE-ERROR-LATE_CHECK_IN_NOT_POSSIBLE";
    LateCheckInNotPossibleError();
};

class NotEnoughEntriesError : public CoreError {
public:
    static constexpr std::string_view kKey = "QOR_CORE-ERROR-NOT_ENOUGH_ENTRIES";
    NotEnoughEntriesError(const std::string& disciplineName, const std::string& disciplineShortName);
};

class NoNewRoundPossibleError : public CoreError {
public:
    static constexpr std::string_view kKey = "QOR_CORE-ERROR-NO_NEW_ROUND_POSSIBLE";
    NoNewRoundPossibleError();
};

class InvalidPouleSizeError : public CoreError {
public:
    static constexpr std::string_view kKey = "QOR_CORE-ERROR-INVALID_POULE_SIZE";
    InvalidPouleSizeError(const std::string& pouleName, std::int64_t count);
};

// Carries a count but no poule name, unlike InvalidPouleSizeError.
class InvalidPoulesEntryCountError : public CoreError {
public:
    static constexpr std::string_view kKey = "QOR_CORE-ERROR-INVALID_POULES_ENTRY_COUNT";
    explicit InvalidPoulesEntryCountError(std::int64_t count);
};

}  // namespace qor
