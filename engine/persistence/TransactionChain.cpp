/*
 * Checks whether a list of transactions forms one unbroken chain and describes the first break
 * found. The list is sorted by number, its first element is held to the rules for a base when a
 * full chain is asked for, and each later one is compared with its neighbour. The first failed
 * check ends the walk, so a result carries at most one error. Both result types can be turned into
 * JSON.
 */
#include "engine/persistence/TransactionChain.h"

#include <algorithm>
#include <cstddef>
#include <set>

namespace qor {
namespace {

// An absent value becomes JSON null, so the member stays in the object and a reader need not test
// for it.
template <class T>
Json orNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json(nullptr);
}

// An empty string counts as no predecessor, just like an absent one.
bool hasBasedOn(const Transaction& transaction) {
    return transaction.basedOn && !transaction.basedOn->empty();
}

// The values are copied out of lastValid, so the result does not depend on the list afterwards.
// Base breaks pass no lastValid, which leaves both fields empty.
TransactionChainValidation broken(const TournamentId& tournamentId, ChainBreak detail,
                                  const Transaction* lastValid = nullptr) {
    TransactionChainError error{.tournamentId = tournamentId, .errorDetail = detail};
    if (lastValid != nullptr) {
        error.lastValidTransactionNumber = lastValid->number;
        error.lastValidTransactionId = lastValid->internalId;
    }
    return {.isValid = false, .error = error};
}

}  // namespace

Json TransactionChainError::toJson() const {
    return {{"tournamentId", tournamentId.str()},
            {"errorDetail", toString(errorDetail)},
            {"lastValidTransactionNumber", orNull(lastValidTransactionNumber)},
            {"lastValidTransactionId", orNull(lastValidTransactionId)}};
}

Json TransactionChainValidation::toJson() const {
    Json json = {{"isValid", isValid}};
    // A valid result has no error member at all, rather than a null one.
    if (error) json["error"] = error->toJson();
    return json;
}

TransactionChainValidation validateTransactionChain(std::vector<Transaction>& transactions,
                                                    const ChainValidationOptions& options) {
    // Stable, so transactions with equal numbers keep their given order. A repeated number then
    // shows as a gap: with 4, 5, 5 the third should be 6, and the break is reported with 5 as last
    // valid.
    std::stable_sort(transactions.begin(), transactions.end(),
                     [](const Transaction& a, const Transaction& b) { return a.number < b.number; });
    if (transactions.empty()) return {};

    const Transaction& first = transactions.front();
    if (options.fullChain) {
        if (first.number != 0) return broken(first.tournamentId, ChainBreak::BaseTransactionNumber);
        if (hasBasedOn(first)) return broken(first.tournamentId, ChainBreak::BaseTransactionBasedOn);
    }
    // Seeded with the first id because the loop starts at the second transaction.
    std::set<std::string> seenInternalIds;
    if (first.internalId) seenInternalIds.insert(*first.internalId);
    for (std::size_t position = 1; position < transactions.size(); ++position) {
        const Transaction& previous = transactions[position - 1];
        const Transaction& current = transactions[position];
        // Numbers are counted from the first one: if that is 7, position 2 must hold 9.
        if (current.number != first.number + static_cast<std::int64_t>(position))
            return broken(first.tournamentId, ChainBreak::GapInTransactionNumbers, &previous);
        // Compares the optionals themselves: an absent basedOn matches only an absent internalId,
        // and an empty string is not treated as absent here.
        if (current.basedOn != previous.internalId)
            return broken(first.tournamentId, ChainBreak::TransactionBasedOnInvalidTransaction, &previous);
        if (current.internalId && !seenInternalIds.insert(*current.internalId).second)
            return broken(first.tournamentId, ChainBreak::DuplicateTransactionReference, &previous);
    }
    return {};
}

}  // namespace qor
