import type { EntryId, EntryKind } from '../engine';
import { splitPersonName } from '../engine/helpers/split-person-name';
import { type Entry, NO_PARTNER_ID } from '../engine/records/entries';
import type { PlayerItem, PlayerItemType } from '../data/players/player-item';
import { typedNameId } from '../data/players/typed-name-id';
import type {
  CommandData,
  CommandSearchItem,
  DbPlayerSearchItem,
  NoPartnerSearchItem,
  PlayerNameSearchItem,
} from './search-item';

/** What the no-partner option is found by, in the languages the program speaks. */
export const NO_PARTNER_SEARCH_TEXT = 'NN N.N. Nomen nescio No partner kein partner';

const joined = (...parts: (string | undefined)[]) => parts.filter((part) => part !== undefined && part !== '').join(' ');

function playerName(id: string, searchText: string, data: Omit<PlayerItem, '_id' | 'categories'>): PlayerNameSearchItem {
  return { id, searchText, renderer: 'player-name', data: { _id: id, categories: [], ...data }, showDbIcon: true };
}

/** A record of the player lists: found by first name, last name and nickname. */
function dbPlayer(record: PlayerItem): DbPlayerSearchItem {
  const nickName = record.nickName?.trim() ? record.nickName : undefined;
  return {
    id: record._id,
    searchText: `${record.firstName} ${record.lastName}${nickName ? ` ${nickName}` : ''}`,
    renderer: 'db-player',
    hasDetails: true,
    data: record,
  };
}

/** A player, typed name or named team of the tournament; a team goes by `fromIdAndName`. */
function fromEntry(entry: Entry): PlayerNameSearchItem {
  if (entry.type === 'player') {
    const firstName = entry.firstName ?? '';
    const lastName = entry.lastName ?? '';
    return playerName(entry._id, `${firstName} ${lastName}`, { firstName, lastName, type: 'player' });
  }
  const name = entry.name ?? '';
  const type: PlayerItemType = entry.type === 'team_name' ? 'team_name' : 'player_name';
  return playerName(entry._id, name, { firstName: name, lastName: '', type });
}

/** An entry known by id and name only, for example a team under its display name. */
function fromIdAndName(id: EntryId, name: string, kind: EntryKind): PlayerNameSearchItem {
  return playerName(id, name, { firstName: name, lastName: '', type: kind as PlayerItemType });
}

/** What the user typed, as a player from no database: one id however the name is written. */
function fromTypedText(text: string): PlayerNameSearchItem {
  const { firstName, lastName } = splitPersonName(text.trim());
  return playerName(typedNameId(text), text, { firstName, lastName, type: 'player_name' });
}

/** A name saved earlier (its categories stay), shown without the database mark. */
function fromSavedPlayer(player: PlayerItem): PlayerNameSearchItem {
  return {
    id: player._id,
    searchText: joined(player.firstName, player.lastName),
    renderer: 'player-name',
    data: { ...player, categories: [...player.categories] },
    showDbIcon: false,
  };
}

function command(id: string, data: CommandData): CommandSearchItem {
  return { id, searchText: data.label, renderer: 'command', data };
}

function noPartner(searchText = NO_PARTNER_SEARCH_TEXT): NoPartnerSearchItem {
  return { id: NO_PARTNER_ID, searchText, renderer: 'pre-registration-no-partner' };
}

/** The entry that stands for a missing partner. */
export const NO_PARTNER_ENTRY: Entry = { _id: NO_PARTNER_ID, type: 'pre-registration-no-partner' };

/** The makers of search items; none has a side effect. */
export const SearchItems = { dbPlayer, fromEntry, fromIdAndName, fromTypedText, fromSavedPlayer, command, noPartner };
