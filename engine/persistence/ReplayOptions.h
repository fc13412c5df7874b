#pragma once

namespace qor {

struct ReplayOptions {
    // Out-of-sequence transactions and failing changes are logged and replay goes on.
    bool force = false;
    // The replayed transaction is announced on the transaction stream.
    bool emit = true;
};

}  // namespace qor
