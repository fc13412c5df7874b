import memoryAdapter from 'pouchdb-adapter-memory';
import PouchDB from 'pouchdb-browser';

import type { DocumentDatabaseFactory } from '../user-db/document-databases';

PouchDB.plugin(memoryAdapter);

let servers = 0;

/** An in-memory stand-in for the document-database server; devices made from it share its remote databases. */
export class MemoryDocumentServer {
  private readonly name = `server${++servers}`;
  private devices = 0;

  /** The databases of one device: its local ones of its own, the remote ones (addresses) those of the server. */
  device(): DocumentDatabaseFactory {
    const device = `device${++this.devices}`;
    return (name, options) => {
      const { fetch: _remoteRequests, skip_setup: _setup, ...local } = options;
      const stored = name.includes('://') ? this.remoteName(name) : `${this.name}/${device}/${name}`;
      return new PouchDB(stored, { ...local, adapter: 'memory' });
    };
  }

  /** A remote database of the server, as a test writes into it. */
  remote(address: string): PouchDB.Database {
    return new PouchDB(this.remoteName(address), { adapter: 'memory' });
  }

  // PouchDB reads "<scheme>://" anywhere in a name as an address and keeps only that part: encoded, the
  // databases of one server stay its own.
  private remoteName(address: string): string {
    return `${this.name}/${encodeURIComponent(address)}`;
  }
}
