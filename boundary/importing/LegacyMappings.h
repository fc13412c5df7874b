#pragma once

#include <optional>
#include <string>

#include "boundary/importing/FileNode.h"
#include "engine/records/Discipline.h"
#include "engine/records/Entry.h"

// How the names of an older tournament document map to today's. A value
// outside a mapping fails with TournamentFileError and that mapping's message.
namespace qor::importing {

// What a document's nameType says about its entries.
struct NameType {
    std::string key;
    EntryType entryType;
    EntryKind kindWithoutPlayers;  // a participant with players is a team
    bool drawnTeams;               // matches are played by teams drawn from the players
};

// Fails with "Unknown name type: <value>".
NameType nameTypeOf(const FileNode& nameType);

// The document's mode to the qualifying stage's mode; else "Unknown mode: <value>".
std::string stageModeOf(const FileNode& mode);

// An elimination tree: double elimination when it is double, the
// lord-have-mercy bracket for drawn teams, else plain elimination.
std::string treeModeOf(bool isDouble, const NameType& nameType);

// A standings column id as today's column id; none for a column that is dropped.
std::optional<std::string> columnIdOf(const std::string& columnId);

// A column's renderer; absent is "int", else "Unknown renderer: <value>".
std::string rendererOf(const std::optional<FileNode>& renderer);

// A level name as today's round name ("THIRD" is the third-place round).
std::string levelNameOf(const std::string& levelName);

}  // namespace qor::importing
