import { splitPersonName } from '../../engine/helpers/split-person-name';
import { isJsonRecord } from '../json-record';
import type { DBPlayer } from './db-player';
import type { PlayerItem } from './player-item';
import type { PlayerTag } from './player-tag';
import { isNameOnlyUnknownPlayer, type UnknownPlayer } from './unknown-players-record';

/** A link of a local player to a federation record: the organisation player database and the record's id there. */
export interface PlayerRef {
  source: string;
  _id: string;
}

/** One of the user's own players, a document of the user's database. */
export interface LocalDBPlayer {
  _id: string;
  _rev?: string;
  firstName?: string;
  lastName?: string;
  nickName?: string;
  chineseName?: string;
  /** Stars, up to 5 in half steps. */
  rating?: number;
  member?: boolean;
  memberId?: string;
  comment?: string;
  tags: PlayerTag[];
  categories: string[];
  refs: PlayerRef[];
  source: 'local';
  // Added by the store on every save.
  sport?: string;
  updatedAt?: string;
  type?: 'player';
}

type Names = Pick<LocalDBPlayer, 'firstName' | 'lastName' | 'nickName' | 'chineseName'>;

const UNNAMED = '??';

// A name that is only blanks is no name: a take-over from a federation record may have cleared it.
function present(text: string | undefined): text is string {
  return text !== undefined && text.trim() !== '';
}

/** The names that are given, without empty ones. */
function givenNames(names: Names): Names {
  return Object.fromEntries(Object.entries(names).filter(([, text]) => present(text)));
}

function withoutNames(id: string): LocalDBPlayer {
  return { _id: id, tags: [], categories: [], refs: [], source: 'local' };
}

function getDisplayName(player: Names): string {
  const { firstName, lastName, nickName, chineseName } = player;
  if (present(firstName) && present(lastName)) return `${firstName} ${lastName}`;
  return [nickName, chineseName, firstName, lastName].find(present) ?? UNNAMED;
}

function fromDBPlayer(id: string, record: DBPlayer): LocalDBPlayer {
  const { firstName, lastName, chineseName } = record;
  return {
    ...withoutNames(id),
    ...givenNames({ firstName, lastName, chineseName }),
    categories: [...record.categories],
    refs: [{ source: record.source, _id: record._id }],
  };
}

function fromSimplePlayer(id: string, item: PlayerItem): LocalDBPlayer {
  const { firstName, lastName, nickName } = item;
  // A typed full name arrives as the first name alone.
  const names = !present(lastName) && firstName.includes(' ') ? splitPersonName(firstName) : { firstName, lastName };
  return { ...withoutNames(id), ...givenNames({ ...names, nickName }), categories: [...item.categories] };
}

function fromUnknownPlayer(id: string, player: UnknownPlayer): LocalDBPlayer {
  const names = isNameOnlyUnknownPlayer(player)
    ? splitPersonName(player.name)
    : { firstName: player.firstName, lastName: player.lastName };
  return { ...withoutNames(id), ...givenNames(names) };
}

function isLocalDBPlayer(value: unknown): value is LocalDBPlayer {
  return isJsonRecord(value) && value['source'] === 'local';
}

/** Making and recognising the user's own players. */
export const LocalDBPlayer = {
  /** "<first> <last>" when both are given, else the first given of nickname, Chinese, first and last name. */
  getDisplayName,
  /** An empty player with that id. */
  withoutRef: withoutNames,
  /** A player with the record's names and categories, linked to it. */
  fromDBPlayer,
  fromSimplePlayer,
  fromUnknownPlayer,
  isLocalDBPlayer,
};
