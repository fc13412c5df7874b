#pragma once

#include <exception>
#include <map>
#include <string>

#include "competition/standings/statistics/TournamentStatistics.h"
#include "engine/json/Json.h"
#include "engine/reader/ReaderResults.h"
#include "engine/records/Court.h"
#include "engine/records/MatchSideJson.h"
#include "engine/streams/StreamJson.h"

namespace qor {

// The answers of bound calls that have no JSON form of their own. Found by
// the list forms of toStreamJson through their argument's namespace.
Json toStreamJson(const GroupStandings& standings);
Json toStreamJson(const std::map<CourtId, CourtAssignment>& assignments);
inline Json toStreamJson(const MatchSide& side) {
    return JsonField<MatchSide>::write(side);
}

}  // namespace qor

namespace qor::binding {

// What crosses to the web side: {"ok":true,"value":...} for an answer, and
// {"ok":false,"error":{...}} for a failure, which holds the engine error's
// "key" and "details" or, for any other error, its "message".
std::string answerText(const Json& value);
std::string failureText(std::exception_ptr error);

}  // namespace qor::binding
