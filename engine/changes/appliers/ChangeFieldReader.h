#pragma once

#include <vector>

#include "engine/changes/Change.h"
#include "engine/ids/IdKinds.h"
#include "engine/records/JsonFields.h"
#include "engine/store/TournamentDatabase.h"

namespace qor::changes {

// The fields of a change as typed values. Stored logs can be damaged, so a
// missing field or one of the wrong type fails with RecordFormatError naming
// the kind and the field ("ADD_MATCHES change: member matches must be a list").
FieldReader readFields(const Change& change);

// The ids of the stages that play the discipline, as the store holds them now.
std::vector<StageId> stageIdsOf(const TournamentDatabase& database, const DisciplineId& disciplineId);

}  // namespace qor::changes
