import type { PlayerItem } from '../../data/players/player-item';
import { PlayerEntryMapper } from '../../data/players/player-entry-mapper';
import { type Discipline, type Entry, entryKey, type TournamentReader } from '../../engine';
import { SearchItems } from '../../search/search-items';

const GENERIC_NAME = /^Player (\d+)$/;

/** The highest n of the generic players "Player <n>" in the tournament, 0 without any. */
function highestGenericNumber(entries: readonly Entry[]): number {
  let highest = 0;
  for (const entry of entries) {
    const name = entry.type === 'player' ? `${entry.firstName ?? ''} ${entry.lastName ?? ''}`.trim() : (entry.name ?? '');
    const number = Number(GENERIC_NAME.exec(name)?.[1] ?? 0);
    if (number > highest) highest = number;
  }
  return highest;
}

/**
 * Draws players at random without repetition from the loaded players, then makes generic ones numbered after the
 * highest already in the tournament, so that a second bulk add never repeats an id.
 */
export class RandomPlayerDraw {
  private readonly pool: PlayerItem[];
  private nextNumber: number;

  constructor(players: readonly PlayerItem[], tournamentPlayers: readonly Entry[], private readonly random: () => number = Math.random) {
    const taken = new Set(tournamentPlayers.map((entry) => entry._id));
    this.pool = players.filter((player) => !taken.has(player._id));
    this.nextNumber = highestGenericNumber(tournamentPlayers) + 1;
  }

  next(): Entry {
    if (this.pool.length > 0) {
      const [player] = this.pool.splice(Math.floor(this.random() * this.pool.length), 1);
      return PlayerEntryMapper.toEntry(player, 'player');
    }
    const generic = SearchItems.fromTypedText(`Player ${this.nextNumber++}`).data;
    return PlayerEntryMapper.toEntry(generic, 'player');
  }
}

/** The entries of `count` random entries for the discipline, members before their team; none for named teams. */
export function randomEntriesFor(reader: TournamentReader, discipline: Discipline, count: number, draw: RandomPlayerDraw): Entry[] {
  if (discipline.entryType === 'team_name') return [];
  const size = discipline.entryType === 'byp' ? (reader.latestStageOrNullByDiscipline(discipline._id)?.options.numPlayersPerTeam ?? 2) : 1;
  const entries: Entry[] = [];
  for (let made = 0; made < count; made++) {
    const members = Array.from({ length: size }, () => draw.next());
    entries.push(...members);
    if (size > 1) entries.push({ _id: entryKey(members.map((member) => member._id)), type: 'team', players: members.map((member) => member._id) });
  }
  return entries;
}
