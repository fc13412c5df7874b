/** A clock: milliseconds since the epoch. */
export interface TimestampGenerator {
    now(): number;
}

export interface PersistenceOptions {
    /** Stamps the records and transactions, asked at every use. Default the system clock. */
    timestampGenerator?: TimestampGenerator;
    /** Batches are cut only on request (createTransaction, dump). Default false. */
    manualMode?: boolean;
    /** The last transaction the change handler continues from: -1 for none. */
    transactionNumber?: number;
    transactionTimestamp?: number;
    internalId?: string | null;
}
