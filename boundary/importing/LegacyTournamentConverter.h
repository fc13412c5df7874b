#pragma once

#include "boundary/export/TournamentExport.h"
#include "engine/json/Json.h"

namespace qor {

// Turns a tournament document of the previous program generation (one
// discipline with a qualifying part and elimination trees) into an export
// tree that the importer takes. The discipline, its stages and the
// participants keep the document's ids ("<id>_d1", "<id>_s1", "<id>_s2" for
// the parts it did not have). A malformed document fails with
// TournamentFileError: the mapping's own message for a name type, mode or
// renderer it does not know, else naming the member at fault.
class LegacyTournamentConverter {
public:
    // The overrides' members are written over the tree's root members.
    static TournamentExportTree convert(const Json& document, const Json& overrides = Json::object());
};

}  // namespace qor
