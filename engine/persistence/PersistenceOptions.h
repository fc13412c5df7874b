#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/async/Clock.h"

namespace qor {

// How a persistence service starts. A display window starts from its dump's
// log position; everything else from no transaction.
struct PersistenceOptions {
    // Stamps transactions and dumps; none: the system clock. The open
    // tournament passes the server-corrected clock.
    const Clock* timestampGenerator = nullptr;
    // Batches are cut only on request.
    bool manualMode = false;
    // The last transaction the change handler continues from. A number above
    // -1 needs an internal id.
    std::int64_t transactionNumber = -1;
    std::int64_t transactionTimestamp = -1;
    std::optional<std::string> internalId{};
};

}  // namespace qor
