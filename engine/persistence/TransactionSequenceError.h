/*
 * Provides the error for a transaction that does not fit the chain, with one factory per reason to
 * word the message; replay throws it, or logs its text when forced.
 */
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace qor {

// A replayed transaction does not continue the handler's last transaction.
class TransactionSequenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // For number 8 after 5 the text reads "Transaction number 8 is not the next transaction. Last
    // transaction number was 5".
    static TransactionSequenceError notNext(std::int64_t number, std::int64_t lastNumber) {
        return TransactionSequenceError("Transaction number " + std::to_string(number) +
                                        " is not the next transaction. Last transaction number was " +
                                        std::to_string(lastNumber));
    }
    static TransactionSequenceError notBasedOnLast(std::int64_t number) {
        return TransactionSequenceError("Transaction " + std::to_string(number) +
                                        " is not based on the last transaction");
    }
};

}  // namespace qor
