import { PlayerEntryMapper } from '../../../data/players/player-entry-mapper';
import type { PlayerItem } from '../../../data/players/player-item';
import { typedNameId } from '../../../data/players/typed-name-id';
import type { Discipline, Entry, EntryType } from '../../../engine';
import { slotEntries } from '../discipline-assignment-draft';
import type { ImportEntryRow } from './import-rows';
import { type LinkedImportPlayer, linkImportPlayer, type PlayerLink } from './link-import-player';
import { nameKeys, type PlayerDbIndex } from './player-db-index';

export const IMPORT_ISSUES = [
  'player-duplicate-in-input',
  'player-already-in-discipline',
  'empty-name',
  'team-line-not-allowed',
  'single-line-in-team-input',
  'team-size-mismatch',
  'unresolved-link',
  'duplicate-in-input',
  'already-in-discipline',
] as const;
export type ImportIssue = (typeof IMPORT_ISSUES)[number];

const BLOCKING: ReadonlySet<ImportIssue> = new Set(IMPORT_ISSUES.slice(0, 7));
const SINGLE_PLAYER_TYPES: ReadonlySet<EntryType> = new Set(['single', 'dyp', 'monster_dyp']);

export interface LinkedEntryRow extends ImportEntryRow {
  players: LinkedImportPlayer[];
}

export interface ReviewedEntryRow extends LinkedEntryRow {
  issues: ImportIssue[];
  blocking: boolean;
  include: boolean;
  /** The entries the row adds, members before their team. */
  entries: Entry[];
}

/** The discipline an import goes to, and the ids already registered there. */
export interface ImportTarget {
  discipline: Discipline;
  teamSize: number;
  existingIds: ReadonlySet<string>;
}

export const manualLinkKey = (rowKey: string, playerIndex: number): string => `${rowKey}:${playerIndex}`;

/** Every player linked anew; the user's own choices, stored by row key and player index, win. */
export function linkRows(rows: readonly ImportEntryRow[], index: PlayerDbIndex, linkByName: boolean, manual: ReadonlyMap<string, PlayerLink>): LinkedEntryRow[] {
  return rows.map((row) => ({
    ...row,
    players: row.players.map((player, at) => ({ ...player, link: manual.get(manualLinkKey(row.key, at)) ?? linkImportPlayer(player, index, linkByName) })),
  }));
}

/** Ids of typed names, kept: the review checks all rows again after every choice, and each id asks the engine. */
export class TypedNameIds {
  private readonly ids = new Map<string, string>();

  of(name: string): string {
    let id = this.ids.get(name);
    if (id === undefined) this.ids.set(name, (id = typedNameId(name)));
    return id;
  }
}

function itemOf(player: LinkedImportPlayer, typedIds: TypedNameIds): PlayerItem {
  if (player.link.state === 'linked') return player.link.player;
  return { _id: typedIds.of(player.raw), firstName: player.firstName, lastName: player.lastName, categories: [], type: 'player_name' };
}

function structureIssue(count: number, { discipline, teamSize }: ImportTarget): ImportIssue | undefined {
  if (SINGLE_PLAYER_TYPES.has(discipline.entryType) && count > 1) return 'team-line-not-allowed';
  if (discipline.entryType !== 'byp') return undefined;
  if (count === 1) return 'single-line-in-team-input';
  return count === teamSize ? undefined : 'team-size-mismatch';
}

function duplicateKey(row: LinkedEntryRow, namedTeam: boolean): string {
  if (namedTeam) return nameKeys(row.raw)[0];
  return row.players
    .map((player) => (player.link.state === 'linked' ? player.link.player._id : nameKeys(`${player.firstName} ${player.lastName}`)[0]))
    .sort()
    .join('|');
}

/** The issues of each row against the discipline, in order, with the entries it would add. */
export function checkRows(
  rows: readonly LinkedEntryRow[],
  target: ImportTarget,
  typedIds = new TypedNameIds(),
): Omit<ReviewedEntryRow, 'include'>[] {
  const namedTeam = target.discipline.entryType === 'team_name';
  const seenKeys = new Set<string>();
  const usedIds = new Set<string>();
  return rows.map((row) => {
    const issues: ImportIssue[] = [];
    const structure = structureIssue(row.players.length, target);
    if (structure) issues.push(structure);
    if (!namedTeam) {
      if (row.players.some((player) => player.link.state === 'id-not-found')) issues.push('unresolved-link');
      if (row.players.some((player) => player.link.state !== 'linked' && player.raw.trim() === '')) issues.push('empty-name');
    }
    const items = namedTeam ? [PlayerEntryMapper.fromString(row.raw)] : row.players.map((player) => itemOf(player, typedIds));
    const { entries, entryId } = slotEntries(items, target.discipline);
    const memberIds = items.map((item) => item._id);
    const key = duplicateKey(row, namedTeam);
    const duplicate = seenKeys.has(key);
    if (duplicate) issues.push('duplicate-in-input');
    else seenKeys.add(key);
    if (target.existingIds.has(entryId)) issues.push('already-in-discipline');
    else if (!namedTeam && memberIds.some((id) => target.existingIds.has(id))) issues.push('player-already-in-discipline');
    if (!duplicate && !namedTeam) {
      if (memberIds.some((id) => usedIds.has(id))) issues.push('player-duplicate-in-input');
      for (const id of memberIds) usedIds.add(id);
    }
    return { ...row, issues, blocking: issues.some((issue) => BLOCKING.has(issue)), entries };
  });
}

/** Whether each row is taken: the user's last choice, else every row without a blocking or a "not unless ticked" issue. */
export function withIncludes(rows: readonly Omit<ReviewedEntryRow, 'include'>[], choices: ReadonlyMap<string, boolean>): ReviewedEntryRow[] {
  return rows.map((row) => ({
    ...row,
    include: choices.get(row.key) ?? !(row.blocking || row.issues.includes('duplicate-in-input') || row.issues.includes('already-in-discipline')),
  }));
}

/** The entries of every included row that blocks nothing, one unit per row. */
export const importUnits = (rows: readonly ReviewedEntryRow[]): Entry[][] => rows.filter((row) => row.include && !row.blocking).map((row) => row.entries);

/** The import can go ahead: some row is taken, and none of those taken blocks. */
export const canImport = (rows: readonly ReviewedEntryRow[]): boolean =>
  rows.some((row) => row.include) && !rows.some((row) => row.include && row.blocking);
