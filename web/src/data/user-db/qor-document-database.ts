import type PouchDB from 'pouchdb-browser';

import { LoggerFactory } from '../../engine/logging/logger-factory';
import type { DocumentDatabaseFactory } from './document-databases';
import { isNotFound, isWriteConflict } from './document-errors';

/** Retries of a write that conflicts, after the first write. */
export const WRITE_CONFLICT_RETRIES = 3;

// Above every other UTF-16 code unit, so "prefix" to "prefix\uffff" spans every id that begins with the prefix.
const HIGHEST_CODE_UNIT = '\uffff';

/** What `upsert` writes; the id it is given wins over one in the content. */
export interface DocumentContent {
  _id?: string;
  _rev?: string;
  [member: string]: unknown;
}

export interface PrefixQuery {
  /** Lists each document's conflicting revisions in `_conflicts`. */
  conflicts?: boolean;
}

/** A local document database in IndexedDB; old revisions are compacted away after each write. */
export class QorDocumentDatabase {
  private readonly log = LoggerFactory.get('QorDocumentDatabase');
  private readonly database: PouchDB.Database;

  constructor(
    readonly name: string,
    open: DocumentDatabaseFactory,
  ) {
    this.database = open(name, { auto_compaction: true });
  }

  get(id: string, options: PouchDB.GetOptions = {}): Promise<PouchDB.StoredDocument> {
    return this.database.get(id, options);
  }

  /** The document, or nothing when it does not exist. */
  async find(id: string, options: PouchDB.GetOptions = {}): Promise<PouchDB.StoredDocument | undefined> {
    try {
      return await this.get(id, options);
    } catch (error) {
      if (isNotFound(error)) return undefined;
      throw error;
    }
  }

  put(document: PouchDB.Document): Promise<PouchDB.WriteResult> {
    return this.database.put(document);
  }

  /**
   * Writes the document under the id, on its own revision or else on the stored one. A conflict with another
   * writer (the replication) reads the stored revision again and writes once more, up to three times.
   */
  async upsert(id: string, document: DocumentContent): Promise<PouchDB.WriteResult> {
    const { _rev, ...content } = document;
    let revision = _rev;
    for (let attempt = 0; ; attempt++) {
      revision ??= (await this.find(id))?._rev;
      try {
        return await this.put({ ...content, _id: id, ...(revision === undefined ? {} : { _rev: revision }) });
      } catch (error) {
        if (!isWriteConflict(error) || attempt === WRITE_CONFLICT_RETRIES) throw error;
        this.log.warn('Document write conflict, retrying', { id, attempt: attempt + 1 });
        revision = undefined;
      }
    }
  }

  /**
   * Writes the documents in one go, each on the revision it names (none for a new one); answers each one's
   * result in order, a document that could not be written as its error (a conflict with status 409).
   */
  async bulkWrite(documents: PouchDB.Document[]): Promise<(PouchDB.WriteResult | Error)[]> {
    const results = await this.database.bulkDocs(documents);
    return results.map((result) => {
      if (!('error' in result)) return result;
      const name = result.name ?? String(result.error);
      return Object.assign(new Error(result.message ?? name), { name, status: result.status });
    });
  }

  /** Removes the document when it exists. */
  async removeById(id: string): Promise<void> {
    const stored = await this.find(id);
    if (stored) await this.database.remove(id, stored._rev);
  }

  /** Removes one revision of a document, as a conflicting one is dropped. */
  async removeRevision(id: string, revision: string): Promise<void> {
    await this.database.remove(id, revision);
  }

  /** The documents whose ids begin with the prefix, in id order. */
  async allDocsWithPrefix(prefix: string, { conflicts = false }: PrefixQuery = {}): Promise<PouchDB.StoredDocument[]> {
    const { rows } = await this.database.allDocs({
      include_docs: true,
      conflicts,
      startkey: prefix,
      endkey: prefix + HIGHEST_CODE_UNIT,
    });
    return rows.flatMap((row) => (row.doc ? [row.doc] : []));
  }

  /** Every document. */
  async allDocs(): Promise<PouchDB.StoredDocument[]> {
    const { rows } = await this.database.allDocs({ include_docs: true });
    return rows.flatMap((row) => (row.doc ? [row.doc] : []));
  }

  /** The documents of the ids; none for one that is missing or deleted. */
  async findAll(ids: readonly string[]): Promise<Map<string, PouchDB.StoredDocument | undefined>> {
    const { rows } = await this.database.allDocs({ include_docs: true, keys: [...ids] });
    return new Map(rows.map((row) => [row.key, row.doc ?? undefined]));
  }

  /** Calls the listener with the id of every document written from now on, here or by a replication. */
  watchChanges(listener: (id: string) => void): PouchDB.Changes {
    return this.database
      .changes({ since: 'now', live: true, include_docs: false })
      .on('change', (change) => listener(change.id))
      .on('error', (error) => this.log.error(`${this.name} change feed failed`, error));
  }

  /** Live replication in both directions, retried after failures by the replication itself. */
  syncWith(remote: PouchDB.Database): PouchDB.Sync {
    return this.database.sync(remote, { live: true, retry: true });
  }

  /** Live replication from the remote database, retried after failures by the replication itself. */
  replicateFrom(remote: PouchDB.Database): PouchDB.Replication {
    return this.database.replicate.from(remote, { live: true, retry: true });
  }

  close(): Promise<void> {
    return this.database.close();
  }
}
