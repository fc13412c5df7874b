import type { SportPlayerDetailsMap } from '../../engine/records/sport-xml';
import type { DBPlayer } from '../players/db-player';
import type { PlayerItem } from '../players/player-item';

/** The federation whose records give a player's club and licence number. */
export const SPORT_XML_PLAYER_DB = 'playerdb-table_soccer-orvl';

/** Club and licence number of each listed player, from its federation record, by the player's id. */
export function sportPlayerDetails(
  players: readonly PlayerItem[],
  recordOf: (player: PlayerItem) => DBPlayer | undefined,
): SportPlayerDetailsMap {
  const details: SportPlayerDetailsMap = {};
  for (const player of players) {
    const record = recordOf(player);
    details[player._id] = record
      ? { verein: record.clubMemberships[0]?.club ?? '', spielerpass: record.nationalId || record._id }
      : { verein: '', spielerpass: player._id };
  }
  return details;
}
