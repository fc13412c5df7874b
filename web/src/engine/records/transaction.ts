import { TournamentId } from './ids';
import { JsonRecord } from './json';

/** One change of a transaction: its kind under `change` and the records it carries. */
export interface Change extends JsonRecord {
    change: string;
}

/** The unit of storage and synchronisation: the changes of one batch, numbered and chained. */
export interface Transaction extends JsonRecord {
    _id?: string;
    tournamentId: TournamentId;
    /** Milliseconds since the epoch, when it was cut. */
    timestamp: number;
    changes: Change[];
    /** Absent: format 1. */
    format?: number;
    number: number;
    /** The previous transaction's internalId; null for the first. */
    basedOn?: string | null;
    name?: string;
    internalId?: string;
}

export type ChainErrorDetail =
    | 'BASE-TRANSACTION-NUMBER'
    | 'BASE-TRANSACTION-BASED-ON'
    | 'GAP-IN-TRANSACTION-NUMBERS'
    | 'TRANSACTION-BASED-ON-INVALID-TRANSACTION'
    | 'DUPLICATE-TRANSACTION-REFERENCE';

export interface TransactionChainError {
    tournamentId: TournamentId;
    errorDetail: ChainErrorDetail;
    lastValidTransactionNumber: number | null;
    lastValidTransactionId: string | null;
}

export interface TransactionChainValidation {
    isValid: boolean;
    error?: TransactionChainError;
}
