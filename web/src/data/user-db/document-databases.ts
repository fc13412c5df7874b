import { InjectionToken } from '@angular/core';
import PouchDB from 'pouchdb-browser';

/** Opens a document database: a local one by name, a remote one by its address. */
export type DocumentDatabaseFactory = (name: string, options: PouchDB.DatabaseOptions) => PouchDB.Database;

/** The browser's document databases (IndexedDB, and HTTP for the server); tests hand in in-memory ones. */
export const DOCUMENT_DATABASES = new InjectionToken<DocumentDatabaseFactory>('DOCUMENT_DATABASES', {
  providedIn: 'root',
  factory: () => (name, options) => new PouchDB(name, options),
});
