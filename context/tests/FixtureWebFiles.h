#pragma once

#include "context/files/EmbeddedFileTable.h"

namespace qor::context {

// The table generated from tests/fixture-web.
const EmbeddedFileTable& fixtureWebFiles();

}  // namespace qor::context
