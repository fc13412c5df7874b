import { splitPersonName } from '../../engine/helpers/split-person-name';
import { createId } from '../../engine/helpers/ids';
import { type Entry, NO_PARTNER_ID } from '../../engine/records/entries';
import type { DBPlayer } from './db-player';
import type { LocalDBPlayer } from './local-db-player';
import { LOCAL_PLAYER_DB } from './player-db-names';
import type { PlayerItem, PlayerItemType } from './player-item';
import { typedNameId } from './typed-name-id';
import type { NameOnlyUnknownPlayer } from './unknown-players-record';

/** The names of a player whose entry is gone. */
export const DELETED_NAME = '<deleted>';

function fromLocalPlayer(player: LocalDBPlayer): PlayerItem {
  return {
    _id: player._id,
    firstName: player.firstName ?? '',
    lastName: player.lastName ?? '',
    nickName: player.nickName ?? '',
    categories: [...player.categories],
    type: 'player',
    source: LOCAL_PLAYER_DB,
  };
}

function fromExternalPlayer(record: DBPlayer): PlayerItem {
  return {
    _id: record._id,
    firstName: record.firstName,
    lastName: record.lastName,
    ...(record.chineseName === undefined ? {} : { nickName: record.chineseName }),
    categories: [...record.categories],
    type: 'player',
    source: record.source,
  };
}

function fromNoPartner(): PlayerItem {
  return { _id: NO_PARTNER_ID, firstName: '', lastName: '', categories: [], type: 'pre-registration-no-partner' };
}

/** The item of an entry; a team has none. */
function fromEntry(entry: Entry): PlayerItem | undefined {
  switch (entry.type) {
    case 'pre-registration-no-partner':
      return fromNoPartner();
    case 'player': {
      const database = entry.reference?.[0]?.database;
      return {
        _id: entry._id,
        firstName: entry.firstName ?? '',
        lastName: entry.lastName ?? '',
        categories: [...(entry.categories ?? [])],
        type: 'player',
        ...(database === undefined ? {} : { source: database }),
      };
    }
    case 'player_name':
    case 'team_name':
      return { _id: entry._id, firstName: entry.name ?? '', lastName: '', categories: [], type: entry.type };
    case 'team':
      return undefined;
  }
}

/** A player whose entry is gone. */
function fromNull(): PlayerItem {
  return { _id: createId(), firstName: DELETED_NAME, lastName: DELETED_NAME, categories: [], type: 'player_name' };
}

function fromString(text: string): PlayerItem {
  return { _id: typedNameId(text), firstName: text, lastName: '', categories: [], type: 'player_name' };
}

function fromFromName(id: string | undefined, firstName: string, lastName: string): PlayerItem {
  return {
    _id: id ?? typedNameId(`${firstName} ${lastName}`),
    firstName,
    lastName,
    categories: [],
    type: 'player_name',
  };
}

function fromUnknownPlayerName(player: NameOnlyUnknownPlayer): PlayerItem {
  return { _id: player._id, ...splitPersonName(player.name), categories: [], type: 'player_name' };
}

function fullName(item: PlayerItem): string {
  return `${item.firstName} ${item.lastName}`.trim();
}

/** The entry of an item, as the given kind or else its own. */
function toEntry(item: PlayerItem, kind?: PlayerItemType): Entry {
  switch (kind ?? item.type) {
    case 'pre-registration-no-partner':
      return { _id: NO_PARTNER_ID, type: 'pre-registration-no-partner' };
    case 'player_name':
      return { _id: item._id, type: 'player_name', name: fullName(item), paused: false };
    case 'team_name':
      return { _id: item._id, type: 'team_name', name: fullName(item), reference: [], paused: false };
    default:
      return {
        _id: item._id,
        type: 'player',
        firstName: item.firstName,
        lastName: item.lastName,
        categories: [...(item.categories ?? [])],
        reference: item.source === undefined ? [] : [{ _id: item._id, database: item.source }],
      };
  }
}

/** Conversions between player records, list items and tournament entries; none has a side effect. */
export const PlayerEntryMapper = {
  fromLocalPlayer,
  fromExternalPlayer,
  fromEntry,
  fromNull,
  /** A typed name, as one text. */
  fromString,
  fromNoPartner,
  /** A typed name, as first and last name; without an id, the typed name's. */
  fromFromName,
  fromUnknownPlayerName,
  toEntry,
};
