import { InjectionToken } from '@angular/core';
import type { DexieOptions } from 'dexie';

/** The browser's IndexedDB for the local databases; tests hand in an in-memory one. */
export type IndexedDbDependencies = Required<Pick<DexieOptions, 'indexedDB' | 'IDBKeyRange'>>;

export const INDEXED_DB = new InjectionToken<IndexedDbDependencies>('INDEXED_DB', {
  providedIn: 'root',
  factory: () => ({ indexedDB: globalThis.indexedDB, IDBKeyRange: globalThis.IDBKeyRange }),
});
