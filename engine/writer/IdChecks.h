#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/records/Entry.h"
#include "engine/store/TournamentDatabase.h"

namespace qor::writer {

// The checks every writer operation makes before it records anything. An empty
// id or one not given is skipped; an unknown one fails with IdValidationError
// naming the argument, a tournament that is not the store's with the
// tournament repository's NotFoundError.
class IdChecks {
public:
    explicit IdChecks(const TournamentDatabase& database) : database_(database) {}

    void tournament(const TournamentId& id) const;
    void discipline(const DisciplineId& id, const char* argument = "disciplineId") const;
    void disciplines(const std::vector<DisciplineId>& ids, const char* argument = "disciplineIds") const;
    void stage(const std::optional<StageId>& id, const char* argument = "stageId") const;
    void group(const std::optional<GroupId>& id, const char* argument = "groupId") const;
    void round(const RoundId& id, const char* argument = "roundId") const;
    void match(const MatchId& id, const char* argument = "matchId") const;
    void matches(const std::vector<MatchId>& ids, const char* argument = "matchIds") const;
    void entry(const EntryId& id, const char* argument = "entryId") const;
    void entries(const std::vector<EntryId>& ids, const char* argument = "entryIds") const;
    void court(const CourtId& id, const char* argument = "courtId") const;
    void courts(const std::vector<CourtId>& ids, const char* argument = "courtIds") const;

    // Every filled member place of every team among `teams` names one of
    // `given` or a stored entry.
    void teamMembers(const std::vector<Entry>& teams, const std::vector<Entry>& given) const;

private:
    const TournamentDatabase& database_;
};

}  // namespace qor::writer
