import type { PlayerRef } from '../../data/players/local-db-player';

/** The headline over a linked record: the name of its database. */
export function refHeadline(ref: PlayerRef): string {
  return `PLAYER_DB-FORM_HEADLINE_REF-${ref.source}`;
}
