// The part of PouchDB 9 the document databases use; the packages ship no typings of their own.
declare module 'pouchdb-browser' {
  namespace PouchDB {
    interface DatabaseOptions {
      /** Drops the bodies of old revisions after each write. */
      auto_compaction?: boolean;
      adapter?: string;
      /** The requests of a remote database, for its headers and address. */
      fetch?: (url: string, init?: RequestInit) => Promise<Response>;
      /** Never creates a remote database that is missing. */
      skip_setup?: boolean;
    }

    interface Document {
      _id: string;
      _rev?: string;
      _conflicts?: string[];
      _deleted?: boolean;
      [member: string]: unknown;
    }

    interface StoredDocument extends Document {
      _rev: string;
    }

    interface WriteResult {
      ok: boolean;
      id: string;
      rev: string;
    }

    /** A document of a bulk write that was not written. */
    interface WriteError {
      error: true | string;
      id: string;
      name?: string;
      message?: string;
      status?: number;
    }

    interface GetOptions {
      rev?: string;
      conflicts?: boolean;
      attachments?: boolean;
      binary?: boolean;
    }

    interface AllDocsOptions {
      include_docs?: boolean;
      conflicts?: boolean;
      attachments?: boolean;
      binary?: boolean;
      startkey?: string;
      endkey?: string;
      keys?: string[];
    }

    interface AllDocsRow {
      id: string;
      key: string;
      value: { rev: string; deleted?: boolean };
      /** Null for a deleted document asked for by key. */
      doc?: StoredDocument | null;
      error?: string;
    }

    interface AllDocsResult {
      total_rows: number;
      rows: AllDocsRow[];
    }

    interface ChangesOptions {
      since?: 'now' | number | string;
      live?: boolean;
      include_docs?: boolean;
    }

    interface Change {
      id: string;
      seq: number | string;
      deleted?: boolean;
    }

    interface Changes {
      on(event: 'change', listener: (change: Change) => void): this;
      on(event: 'error', listener: (error: unknown) => void): this;
      cancel(): void;
    }

    interface ReplicationOptions {
      live?: boolean;
      retry?: boolean;
    }

    /** One direction of a replication; settles when it ends or is cancelled. */
    interface Replication extends Promise<unknown> {
      on(event: 'paused', listener: (error?: unknown) => void): this;
      on(event: 'active' | 'complete', listener: () => void): this;
      on(event: 'change', listener: (info: unknown) => void): this;
      on(event: 'denied' | 'error', listener: (error: unknown) => void): this;
      cancel(): void;
    }

    /** Both directions of a replication. */
    interface Sync extends Replication {
      push: Replication;
      pull: Replication;
    }

    interface Database {
      readonly name: string;
      get(id: string, options?: GetOptions): Promise<StoredDocument>;
      put(document: Document): Promise<WriteResult>;
      remove(id: string, rev: string): Promise<WriteResult>;
      bulkDocs(documents: Document[]): Promise<(WriteResult | WriteError)[]>;
      allDocs(options?: AllDocsOptions): Promise<AllDocsResult>;
      changes(options: ChangesOptions): Changes;
      sync(remote: Database, options?: ReplicationOptions): Sync;
      replicate: {
        from(remote: Database, options?: ReplicationOptions): Replication;
        to(remote: Database, options?: ReplicationOptions): Replication;
      };
      info(): Promise<{ doc_count: number; update_seq: number | string }>;
      close(): Promise<void>;
      destroy(): Promise<void>;
    }

    interface Static {
      new (name: string, options?: DatabaseOptions): Database;
      plugin(plugin: unknown): Static;
    }
  }

  const PouchDB: PouchDB.Static;
  export default PouchDB;
}

declare module 'pouchdb-adapter-memory' {
  const memoryAdapter: unknown;
  export default memoryAdapter;
}
