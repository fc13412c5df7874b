#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/reader/TournamentReader.h"
#include "engine/records/Entry.h"
#include "engine/sportxml/SportModel.h"

namespace qor {

// What the federation knows of a player: club and licence number.
struct SportPlayerDetails {
    std::string verein{};
    std::string spielerpass{};
};

// Keyed by the id of a player-database record, as an entry's references name it.
using SportPlayerDetailsMap = std::map<std::string, SportPlayerDetails>;
// Group names that are translation keys, with their texts in the user's language.
using SportTranslations = std::map<std::string, std::string>;

// Turns a tournament's groups into sport models, one per group; it only reads.
class SportXMLExporter {
public:
    SportXMLExporter(const TournamentReader& reader, SportPlayerDetailsMap playerDetails,
                     SportTranslations translations);

    // For each discipline by order, each of its stages by order and each of their groups by order; a stage
    // that several disciplines share gives its groups once per discipline. Fails with
    // UnknownSportSystemError for a group whose mode has no system, and with "Entry not found: <id>" for a
    // standings row without its entry.
    std::vector<SportModel> convertAll(const TournamentId& tournamentId) const;

    // "Last, First" of a player; a typed name split the same way when it has both parts, else as typed;
    // "N.N." for the placeholder partner, another entry's name, "" for no entry.
    std::string getPlayerName(const std::optional<Entry>& entry) const;

    // The format's name of the mode's kind of play; fails with UnknownSportSystemError.
    static std::string getSystem(const std::string& mode);

private:
    SportModel convertGroup(const Tournament& tournament, const Discipline& discipline, const Stage& stage,
                            const Group& group, bool severalGroups) const;
    std::string disziplinName(const Tournament& tournament, const Discipline& discipline, const Stage& stage,
                              const Group& group, bool severalGroups) const;
    std::string groupNamePart(const Group& group) const;

    std::vector<SportMeldung> meldungen(const Group& group, EntryType entryType) const;
    void appendMeldungen(std::vector<SportMeldung>& out, const Entry& entry, const SportText& platz,
                         EntryType entryType) const;
    SportSpieler spielerOf(const std::optional<Entry>& entry) const;
    std::string playerDetail(const Entry& player, std::string SportPlayerDetails::*member) const;
    // A team's filled member places, sorted by id, each as its stored entry or none.
    std::vector<std::optional<Entry>> membersOf(const Entry& team) const;
    std::string memberNames(const std::vector<std::optional<Entry>>& members) const;

    std::vector<SportRunde> runden(const Group& group, bool elimination) const;
    std::optional<SportSpiel> spielOf(const Match& match) const;
    std::string sideName(const MatchSide& side) const;
    std::string entryName(const Entry& entry) const;

    const TournamentReader& reader_;
    SportPlayerDetailsMap playerDetails_;
    SportTranslations translations_;
};

}  // namespace qor
