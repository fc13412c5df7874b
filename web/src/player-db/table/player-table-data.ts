import { LocalDBPlayer } from '../../data/players/local-db-player';
import { createSearchIndex } from '../../search/search-index';
import type { PlayerColumn } from './player-columns';

/** A row of the player table: the player with the texts its cells show. */
export interface PlayerRow {
  player: LocalDBPlayer;
  name: string;
  club: string;
}

export type SortDirection = 'asc' | 'desc';

export interface PlayerSort {
  column: PlayerColumn;
  direction: SortDirection;
}

export const INITIAL_SORT: PlayerSort = { column: 'player', direction: 'asc' };

/** The club names of the player's linked records, joined as the club cell shows them. */
export type ClubsOf = (player: LocalDBPlayer) => string[];

export function playerRows(players: readonly LocalDBPlayer[], clubsOf: ClubsOf): PlayerRow[] {
  return players.map((player) => ({ player, name: LocalDBPlayer.getDisplayName(player), club: clubsOf(player).join(', ') }));
}

// The names and every tag name, absent values left out.
function searchText({ firstName, lastName, nickName, chineseName, tags }: LocalDBPlayer): string {
  return [firstName, lastName, nickName, chineseName, ...tags.map((tag) => tag.name)]
    .filter((text): text is string => text !== undefined && text !== '')
    .join(' ');
}

type SortValue = string | number;

function sortValue(row: PlayerRow, column: PlayerColumn): SortValue {
  const { player } = row;
  switch (column) {
    case 'player':
      return row.name;
    case 'rating':
      return player.rating ?? 0;
    case 'member':
      return player.member === true ? 1 : 0;
    case 'club':
      return row.club;
    case 'comment':
      return player.comment ?? '';
    case 'tags':
      return player.tags[0]?.name ?? '';
  }
}

const NUMBER = /^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$/;
const collator = new Intl.Collator(undefined, { sensitivity: 'base' });

// A text that reads as a number is that number: "9" comes before "10".
function comparable(value: SortValue): SortValue {
  return typeof value === 'string' && NUMBER.test(value) ? Number(value) : value;
}

function compare(a: SortValue, b: SortValue): number {
  if (typeof a === 'number' && typeof b === 'number') return a - b;
  if (typeof a === 'number') return -1;
  if (typeof b === 'number') return 1;
  return collator.compare(a, b);
}

// Each row's place in the column's order, equal values sharing one: a keystroke then sorts by whole numbers.
function ranks(rows: readonly PlayerRow[], column: PlayerColumn): Int32Array {
  const keyed = rows.map((row, position) => ({ position, key: comparable(sortValue(row, column)) }));
  keyed.sort((a, b) => compare(a.key, b.key));
  const rank = new Int32Array(rows.length);
  keyed.forEach((entry, at) => {
    const before = keyed[at - 1];
    rank[entry.position] = before && compare(before.key, entry.key) === 0 ? rank[before.position]! : at;
  });
  return rank;
}

/** The rows with a full-text search and the sorts; found rows keep the rows' order until sorted. */
export interface PlayerTableData {
  readonly rows: readonly PlayerRow[];
  /** The rows found for the text (all for none), sorted; equal values keep their order in either direction. */
  query(text: string, sort: PlayerSort): PlayerRow[];
}

export function indexPlayerRows(rows: readonly PlayerRow[]): PlayerTableData {
  const index = createSearchIndex(rows.map((row, position) => ({ id: String(position), text: searchText(row.player), value: position })));
  const rankings = new Map<PlayerColumn, Int32Array>();
  const rankOf = (column: PlayerColumn) => {
    let rank = rankings.get(column);
    if (!rank) rankings.set(column, (rank = ranks(rows, column)));
    return rank;
  };
  const found = (text: string): number[] => {
    const wanted = text.trim().toLowerCase();
    if (wanted === '') return rows.map((_, position) => position);
    return index.search(wanted).sort((a, b) => a - b);
  };
  return {
    rows,
    query(text: string, { column, direction }: PlayerSort): PlayerRow[] {
      const rank = rankOf(column);
      const sign = direction === 'asc' ? 1 : -1;
      return found(text)
        .sort((a, b) => sign * (rank[a]! - rank[b]!))
        .map((position) => rows[position]!);
    },
  };
}
