import { settleAnswer } from '../engine-answer';
import { requireEngine } from '../engine-module-loader';
import type { Transaction } from '../records/transaction';

/** A tournament document of the previous program generation, converted as finished and imported. */
export interface LegacyImport {
    name: string;
    /** The one transaction IMPORT_TOURNAMENT, numbered 0. */
    transaction: Transaction;
}

export function importLegacyDocument(document: Record<string, unknown>): Promise<LegacyImport> {
    return settleAnswer<LegacyImport>((done) =>
        requireEngine().helperLater('importLegacyDocument', JSON.stringify([document]), done),
    );
}
