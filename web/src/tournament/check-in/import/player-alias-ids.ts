import { DBPlayer } from '../../../data/players/db-player';
import { LocalDBPlayer } from '../../../data/players/local-db-player';
import type { PlayerDbLoaderService } from '../../../data/players/player-db-loader.service';
import type { PlayerItem } from '../../../data/players/player-item';

/** The further ids a player is found by: a record's national and international id; an own player's member id and linked records. */
export function playerAliasIds(loader: PlayerDbLoaderService, player: PlayerItem): (string | undefined)[] {
  if (player.source === undefined) return [];
  const record = loader.getPlayer(player.source, player._id);
  if (LocalDBPlayer.isLocalDBPlayer(record)) return [record.memberId, ...record.refs.map((ref) => ref._id)];
  if (DBPlayer.isExternalDBPlayer(record)) return [record.nationalId, record.internationalId];
  return [];
}
