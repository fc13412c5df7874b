import type { DBPlayer } from '../../data/players/db-player';
import type { PlayerRef } from '../../data/players/local-db-player';

/** What the box of a linked federation record can show. */
export type ExternalPlayerState =
  | { kind: 'found'; record: DBPlayer }
  | { kind: 'missing' }
  | { kind: 'loading' }
  | { kind: 'unavailable' };

export interface ExternalPlayerFacts {
  record: DBPlayer | undefined;
  /** The organisation databases that are loaded. */
  loaded: readonly string[];
  /** The databases the user may read. */
  available: readonly string[];
}

/** Found when the record is there; missing when its database is loaded without it; loading while it may come. */
export function externalPlayerState(ref: PlayerRef, { record, loaded, available }: ExternalPlayerFacts): ExternalPlayerState {
  if (record) return { kind: 'found', record };
  if (loaded.includes(ref.source)) return { kind: 'missing' };
  if (available.includes(ref.source)) return { kind: 'loading' };
  return { kind: 'unavailable' };
}
