import type PouchDB from 'pouchdb-browser';

import { isJsonRecord } from '../json-record';
import type { LocalDBPlayer, PlayerRef } from './local-db-player';
import type { PlayerTag } from './player-tag';

/**
 * The user's own players as stored. Every device of the user writes them, perhaps an older version: lists that
 * are missing or hold something else read as empty (their valid items kept), so the tags, the links and the
 * merged list can rely on them.
 */
export function readLocalPlayer(document: PouchDB.StoredDocument): LocalDBPlayer {
  const { _conflicts, ...members } = document;
  return {
    ...members,
    tags: listOf(members['tags'], isTag),
    categories: listOf(members['categories'], (item): item is string => typeof item === 'string'),
    refs: listOf(members['refs'], isRef),
    source: 'local',
  };
}

function listOf<T>(value: unknown, isItem: (item: unknown) => item is T): T[] {
  return Array.isArray(value) ? value.filter(isItem) : [];
}

function isTag(value: unknown): value is PlayerTag {
  return isJsonRecord(value) && [value['_id'], value['name'], value['color']].every((text) => typeof text === 'string');
}

function isRef(value: unknown): value is PlayerRef {
  return isJsonRecord(value) && typeof value['source'] === 'string' && typeof value['_id'] === 'string';
}
