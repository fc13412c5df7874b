/** What kind of entry a merged-list item becomes. */
export type PlayerItemType = 'player' | 'player_name' | 'team_name' | 'pre-registration-no-partner';

/** One player of the merged player lists, searched and checked in. */
export interface PlayerItem {
  _id: string;
  firstName: string;
  lastName: string;
  nickName?: string;
  categories: string[];
  type: PlayerItemType;
  /** "local" or an organisation player-database name; none for a typed name. */
  source?: string;
}
