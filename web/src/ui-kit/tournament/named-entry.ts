import type { Entry } from '../../engine';

/** An entry as views print it. */
export interface NamedEntry {
  /** The entry record; null while the id names no entry (removed, or not yet synchronised). */
  data: Entry | null;
  /** One name for a single entry, one per member place for a team. */
  names: string[];
  /** A team's member records in team order; an empty place or a missing member is null. */
  players?: (Entry | null)[];
}
