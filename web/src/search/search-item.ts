import type { Entry } from '../engine';
import type { PlayerItem } from '../data/players/player-item';
import type { ModiColor } from '../ui-kit/badges/modi-colors';

interface ItemBase {
  /** Unique inside its source. */
  id: string;
  /** What the index sees and, for some kinds, what the row shows. */
  searchText: string;
  /** Shown, never selected. */
  disabled?: boolean;
  /** The field may show the details of the selected item beside the list. */
  hasDetails?: boolean;
}

export interface CommandData {
  icon: string;
  /** A translation key. */
  label: string;
  /** Extra style classes of the row, `muted` dims it. */
  classes?: string[];
}

export interface DisciplineOptionData {
  shortName: string;
  name: string;
  /** Shown in place of the name when given. */
  label?: string;
  selected: boolean;
}

export interface BucketOptionData {
  /** None for "not set". */
  bucketId?: string;
  categoryId: string;
  bucket?: { name: string; code: string; color: ModiColor };
}

export type DbPlayerSearchItem = ItemBase & { renderer: 'db-player'; data: PlayerItem };
export type PlayerNameSearchItem = ItemBase & { renderer: 'player-name'; data: PlayerItem; showDbIcon?: boolean };
export type CommandSearchItem = ItemBase & { renderer: 'command'; data: CommandData };
export type DisciplineSearchItem = ItemBase & { renderer: 'discipline'; data: DisciplineOptionData; incomplete?: boolean };
export type PreRegistrationEntrySearchItem = ItemBase & { renderer: 'pre-registration-entry'; data: Entry };
export type NoPartnerSearchItem = ItemBase & { renderer: 'pre-registration-no-partner' };
export type BucketSearchItem = ItemBase & { renderer: 'bucket'; data: BucketOptionData };

/** One option of a search list; its `renderer` names the kind of row that draws it. */
export type SearchItem =
  | DbPlayerSearchItem
  | PlayerNameSearchItem
  | CommandSearchItem
  | DisciplineSearchItem
  | PreRegistrationEntrySearchItem
  | NoPartnerSearchItem
  | BucketSearchItem;

export type SearchItemKind = SearchItem['renderer'];
