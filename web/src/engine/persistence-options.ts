export interface PersistenceOptions {
    /** Milliseconds for the records' and transactions' times, asked at every use. Default Date.now. */
    timestampGenerator?: () => number;
    /** Batches are cut only on request (createTransaction, dump). Default false. */
    manualMode?: boolean;
    /** The last transaction the change handler continues from: -1 for none. */
    transactionNumber?: number;
    transactionTimestamp?: number;
    internalId?: string | null;
}
