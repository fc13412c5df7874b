#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace qor {

// A batch was cut while the store held no tournament to file it under.
class NoTournamentError : public std::runtime_error {
public:
    NoTournamentError() : std::runtime_error("No tournamentId set") {}
};

// The last transaction cannot be continued: a number without an internal id
// would make the next transaction number 0 and fork the log.
class TransactionStateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    static TransactionStateError refused(std::int64_t number) {
        return TransactionStateError("Transaction state refused: transaction " + std::to_string(number) +
                                     " needs an internal id");
    }
    static TransactionStateError unchainable(std::int64_t number) {
        return TransactionStateError("Cannot record changes: the last transaction (" + std::to_string(number) +
                                     ") has no internal id to base the next one on");
    }
};

}  // namespace qor
