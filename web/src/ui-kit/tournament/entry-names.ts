import type { Entry } from '../../engine';
import { NamedEntry } from './named-entry';

/** Between the members of a team and between the entries of one text. */
export const TEAM_SEPARATOR = ' / ';

/** What stands in the user's language for a missing name and for a missing partner. */
export interface EntryNameTexts {
  noName: string;
  noPartner: string;
}

/** Anything that may carry a person's or an entry's name. */
export interface NameRecord {
  type?: string;
  name?: string | null;
  firstName?: string | null;
  lastName?: string | null;
}

const isBlank = (text: string | null | undefined): boolean => (text ?? '').trim() === '';

function orNoName(name: string | null | undefined, texts: EntryNameTexts): string {
  return isBlank(name) ? texts.noName : (name as string);
}

/** The name of a player-like record; the empty text without a record, "??" for a record that carries no name. */
export function playerNameOf(record: NameRecord | null | undefined, texts: EntryNameTexts): string {
  if (!record) return '';
  if (record.name != null) return orNoName(record.name, texts);
  if (record.type === 'pre-registration-no-partner') return texts.noPartner;
  if (record.firstName != null || record.lastName != null) {
    return orNoName([record.firstName, record.lastName].filter((part) => !isBlank(part)).join(' '), texts);
  }
  return '??';
}

/** A team member's name; a team cannot stand as a member of another. */
function memberNameOf(member: Entry | null, texts: EntryNameTexts): string {
  return member?.type === 'team' ? '' : playerNameOf(member, texts);
}

/** The member names of a team joined by the separator; empty places are left out. */
export function teamNameOf(members: readonly (NameRecord | null | undefined)[], texts: EntryNameTexts): string {
  return members
    .map((member) => playerNameOf(member, texts))
    .filter((name) => name !== '')
    .join(TEAM_SEPARATOR);
}

/**
 * The printable form of an entry: its record, its names and, for a team, its members (`members` holds the records
 * of the team's places in order). An id without entry prints as the missing name.
 */
export function namedEntryOf(entry: Entry | null, members: readonly (Entry | null)[], texts: EntryNameTexts): NamedEntry {
  if (!entry) return { data: null, names: [texts.noName] };
  switch (entry.type) {
    case 'player_name':
    case 'team_name':
      return { data: entry, names: [orNoName(entry.name, texts)] };
    case 'player':
      return { data: entry, names: [playerNameOf(entry, texts)] };
    case 'pre-registration-no-partner':
      return { data: entry, names: [texts.noPartner] };
    case 'team':
      return { data: entry, names: members.map((member) => memberNameOf(member, texts)), players: [...members] };
    default:
      throw new Error(`Unreachable case: ${JSON.stringify(entry)}`);
  }
}

/** The names of one entry joined by the separator, empty places left out. */
export function entryText(entry: NamedEntry): string {
  return entry.names.filter((name) => name !== '').join(TEAM_SEPARATOR);
}

/** Every name of the entries in order, inner blanks kept together, joined by the separator; empty names drop out. */
export function namesText(entries: readonly NamedEntry[]): string {
  return entries
    .flatMap((entry) => entry.names)
    .filter((name) => name !== '')
    .map((name) => name.replaceAll(' ', '\u00a0'))
    .join(TEAM_SEPARATOR);
}
