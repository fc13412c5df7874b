import type PouchDB from 'pouchdb-browser';

import type { QorDocumentDatabase } from '../user-db/qor-document-database';

/**
 * The documents of a replica in memory: read in full once, then kept current from the ids written to it since
 * (by this window's replication or another's), so the player lists do not read every record from the browser
 * database at each load. Reads run one after the other; after a failed one the next request reads everything.
 */
export class ReplicaDocuments {
  private readonly documents = new Map<string, PouchDB.StoredDocument>();
  private readonly pending = new Set<string>();
  private complete = false;
  private reads = Promise.resolve();

  constructor(private readonly database: QorDocumentDatabase) {}

  /** Every document of the replica. */
  all(): Promise<PouchDB.StoredDocument[]> {
    const read = this.reads.then(async () => {
      if (!this.complete) await this.readAll();
      return [...this.documents.values()];
    });
    this.reads = read.then(
      () => undefined,
      () => undefined,
    );
    return read;
  }

  /** A document was written; the ids written meanwhile are read together. */
  written(id: string): void {
    if (this.pending.size === 0) this.reads = this.reads.then(() => this.readPending());
    this.pending.add(id);
  }

  private async readPending(): Promise<void> {
    const ids = [...this.pending];
    this.pending.clear();
    if (!this.complete) return;
    try {
      for (const [id, document] of await this.database.findAll(ids)) {
        if (document) this.documents.set(id, document);
        else this.documents.delete(id);
      }
    } catch {
      this.complete = false;
    }
  }

  private async readAll(): Promise<void> {
    this.documents.clear();
    for (const document of await this.database.allDocs()) this.documents.set(document._id, document);
    this.complete = true;
  }
}
