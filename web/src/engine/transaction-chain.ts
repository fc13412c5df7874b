import { callHelper } from './helpers/engine-helper';
import { ChainValidationOptions } from './reader-options';
import { Transaction, TransactionChainValidation } from './records/transaction';

/**
 * Checks the list for a broken chain. The list itself is put in ascending
 * order of number first, as the loader replays it afterwards.
 */
export function validateTransactionChain(
    transactions: Transaction[],
    options: ChainValidationOptions = {},
): TransactionChainValidation {
    const answer = callHelper<{ validation: TransactionChainValidation; transactions: Transaction[] }>(
        'validateTransactionChain',
        [transactions, options],
    );
    transactions.splice(0, transactions.length, ...answer.transactions);
    return answer.validation;
}
