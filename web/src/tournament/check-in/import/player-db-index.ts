import type { PlayerItem } from '../../../data/players/player-item';

/** The players of the enabled databases by their ids (alias ids included) and by name keys. */
export interface PlayerDbIndex {
  byId: ReadonlyMap<string, PlayerItem>;
  byName: ReadonlyMap<string, readonly PlayerItem[]>;
}

const UMLAUTS: Record<string, string> = { ä: 'ae', ö: 'oe', ü: 'ue', ß: 'ss' };

function folded(text: string): string {
  return text.trim().replace(/\s+/g, ' ').normalize('NFD').replace(/[\u0300-\u036f]/g, '');
}

/** The keys a name is found under: without accents, and with umlauts also written out, so "ü" meets "u" and "ue". */
export function nameKeys(text: string): string[] {
  const lower = text.toLowerCase();
  return [...new Set([folded(lower), folded(lower.replace(/[äöüß]/g, (char) => UMLAUTS[char]))])];
}

export const normalisedId = (id: string): string => id.trim().toLowerCase();

/** Builds the index; `aliasIds` gives a player's further ids (national and member ids, linked records). */
export function buildPlayerDbIndex(players: readonly PlayerItem[], aliasIds: (player: PlayerItem) => readonly (string | undefined)[]): PlayerDbIndex {
  const byId = new Map<string, PlayerItem>();
  const byName = new Map<string, PlayerItem[]>();
  for (const player of players) {
    for (const id of [player._id, ...aliasIds(player)]) {
      const key = id === undefined ? '' : normalisedId(id);
      if (key !== '' && !byId.has(key)) byId.set(key, player);
    }
    for (const key of nameKeys(`${player.firstName} ${player.lastName}`)) {
      const list = byName.get(key);
      if (list) list.push(player);
      else byName.set(key, [player]);
    }
  }
  return { byId, byName };
}

export const EMPTY_PLAYER_DB_INDEX: PlayerDbIndex = { byId: new Map(), byName: new Map() };
