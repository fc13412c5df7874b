import type { PlayerItem } from '../../data/players/player-item';
import type { Entry, Stage } from '../../engine';
import type { BucketSearchItem, DisciplineSearchItem, PreRegistrationEntrySearchItem, SearchItem } from '../../search/search-item';
import { SearchItems } from '../../search/search-items';
import { createSearchSource, type SearchSource } from '../../search/search-source';
import type { ModiColor } from '../../ui-kit/badges/modi-colors';
import type { DisciplineAssignmentDraft } from './discipline-assignment-draft';

/** A bucket category of a stage as the setup stores it. */
export interface BucketCategory {
  categoryId: string;
  buckets: { bucketId?: string; name: string; code: string; color: ModiColor }[];
}

export const bucketCategoriesOf = (stage: Stage | null | undefined): BucketCategory[] =>
  (stage?.options.bucketCategories ?? []) as unknown as BucketCategory[];

/** A search source with the number of items it holds. */
export interface CountedSource {
  source: SearchSource;
  size: number;
}

export const PRE_REGISTRATION_LIMIT = 1_000;

/** Players of the databases, the tournament's own players without a database record, and names saved meanwhile. */
export function playerBase(dbPlayers: readonly PlayerItem[], tournamentPlayers: readonly Entry[], savedNames: Iterable<PlayerItem>): CountedSource {
  const items = new Map<string, SearchItem>();
  for (const player of dbPlayers) items.set(player._id, SearchItems.dbPlayer(player));
  for (const entry of tournamentPlayers) {
    // Typed names come back through the typed text itself (the same id) and, while the page lives, as saved names.
    if (entry.type !== 'player' || (entry.reference ?? []).length > 0) continue;
    if (!items.has(entry._id)) items.set(entry._id, SearchItems.fromEntry(entry));
  }
  for (const saved of savedNames) if (!items.has(saved._id)) items.set(saved._id, SearchItems.fromSavedPlayer(saved));
  return { source: createSearchSource('players', [...items.values()]), size: items.size };
}

export function preRegistrationBase(
  entries: readonly Entry[],
  completed: ReadonlySet<string>,
  nameOf: (entry: Entry) => string,
  header: string,
): CountedSource {
  const items = entries
    .filter((entry) => !completed.has(entry._id))
    .map((entry): PreRegistrationEntrySearchItem => ({ id: entry._id, searchText: nameOf(entry), renderer: 'pre-registration-entry', data: entry }));
  return { source: createSearchSource('pre-registrations', items, { header, limit: PRE_REGISTRATION_LIMIT }), size: items.length };
}

/** The option of a slot: under its registration's id when it has one, labelled with its players. */
export function disciplineOption(slot: DisciplineAssignmentDraft, open: boolean, teamName: (players: PlayerItem[]) => string): DisciplineSearchItem {
  const { discipline } = slot;
  const label = slot.players.length > 0 ? teamName(slot.players) : discipline.name;
  return {
    id: slot.assignmentId ?? discipline._id,
    searchText: `[${discipline.shortName}] ${discipline.shortName} ${discipline.name} ${label}`,
    renderer: 'discipline',
    disabled: slot.disabled,
    incomplete: open && slot.incomplete,
    data: { shortName: discipline.shortName, name: discipline.name, label, selected: slot.players.length > 0 && !(open && slot.incomplete) },
  };
}

export function bucketOptions(category: BucketCategory, notSetLabel: string): BucketSearchItem[] {
  const { categoryId } = category;
  const notSet: BucketSearchItem = { id: `bucket:${categoryId}:not-set`, searchText: notSetLabel, renderer: 'bucket', data: { categoryId } };
  return [
    notSet,
    ...category.buckets.map((bucket, at): BucketSearchItem => {
      const bucketId = bucket.bucketId ?? String(at);
      return { id: `bucket:${categoryId}:${bucketId}`, searchText: bucket.name, renderer: 'bucket', data: { categoryId, bucketId, bucket } };
    }),
  ];
}
