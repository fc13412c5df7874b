#pragma once

#include <stdexcept>
#include <string>

namespace qor {

// A writer operation named a record the store does not hold; nothing was recorded.
class IdValidationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    static IdValidationError notFound(const std::string& argument, const std::string& id) {
        return IdValidationError("ID Validation failed: " + argument + " (" + id + ") not found");
    }
    static IdValidationError missingPlayer(const std::string& entryId, const std::string& playerId) {
        return IdValidationError("ID Validation failed: entry (" + entryId + ") references missing player (" +
                                 playerId + ")");
    }
};

// Entries were given for a discipline, but none is of a kind it plays.
class NoFittingEntryError : public std::runtime_error {
public:
    NoFittingEntryError(const std::string& entryType, const std::string& disciplineId)
        : std::runtime_error("None of the entries fits the entry type (" + entryType + ") of discipline " +
                             disciplineId) {}
};

// Entries were to be assigned to a discipline that has no stage yet.
class NoStageError : public std::runtime_error {
public:
    explicit NoStageError(const std::string& disciplineId)
        : std::runtime_error("Discipline " + disciplineId + " has no stage") {}
};

}  // namespace qor
