#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/json/Json.h"
#include "engine/records/EnumTexts.h"
#include "engine/transactions/Transaction.h"

namespace qor {

// Where a list of transactions stops being one chain.
enum class ChainBreak {
    BaseTransactionNumber,
    BaseTransactionBasedOn,
    GapInTransactionNumbers,
    TransactionBasedOnInvalidTransaction,
    DuplicateTransactionReference,
};

template <>
struct EnumTexts<ChainBreak> {
    static constexpr std::array<std::pair<ChainBreak, std::string_view>, 5> items{{
        {ChainBreak::BaseTransactionNumber, "BASE-TRANSACTION-NUMBER"},
        {ChainBreak::BaseTransactionBasedOn, "BASE-TRANSACTION-BASED-ON"},
        {ChainBreak::GapInTransactionNumbers, "GAP-IN-TRANSACTION-NUMBERS"},
        {ChainBreak::TransactionBasedOnInvalidTransaction, "TRANSACTION-BASED-ON-INVALID-TRANSACTION"},
        {ChainBreak::DuplicateTransactionReference, "DUPLICATE-TRANSACTION-REFERENCE"},
    }};
};

// What the conflict dialog and the tournament's sync error are told.
struct TransactionChainError {
    TournamentId tournamentId{};  // of the lowest-numbered transaction
    ChainBreak errorDetail = ChainBreak::GapInTransactionNumbers;
    // The transaction just before the break; none for a broken base.
    std::optional<std::int64_t> lastValidTransactionNumber{};
    std::optional<std::string> lastValidTransactionId{};  // its internalId

    Json toJson() const;
};

struct TransactionChainValidation {
    bool isValid = true;
    std::optional<TransactionChainError> error{};  // only when not valid

    Json toJson() const;
};

struct ChainValidationOptions {
    // The list must start the tournament's log. Off for remote transactions
    // that continue the last stored one.
    bool fullChain = true;
};

// Puts the list itself in ascending order of number (the loader replays the
// same list afterwards), then names the first break. An empty list is valid.
TransactionChainValidation validateTransactionChain(std::vector<Transaction>& transactions,
                                                    const ChainValidationOptions& options = {});

}  // namespace qor
