import { splitPersonName } from '../../../engine/helpers/split-person-name';
import { type Entry, NO_PARTNER_ID } from '../../../engine/records/entries';

/** One checked-in participant as the club registration service answers it. */
export interface RegistrationParticipant {
  _id: string;
  type: 'team' | 'player';
  name: string;
  hasExternalPlayers?: boolean;
}

export type RegistrationGroupName = 'companies' | 'mixed';

export interface RegistrationGroup {
  name: RegistrationGroupName;
  entries: Entry[];
}

const MAX_PARTICIPANTS = 5_000;
const MAX_ID_LENGTH = 128;
const MAX_NAME_LENGTH = 200;
const REGISTRATION_DB = 'vmr';
const CONTROL = /[\u0000-\u001F\u007F-\u009F]/;

function isParticipant(value: unknown): value is RegistrationParticipant {
  if (typeof value !== 'object' || value === null || Array.isArray(value)) return false;
  const { _id: id, type, name, hasExternalPlayers } = value as Record<string, unknown>;
  return (
    typeof id === 'string' &&
    id.length >= 1 &&
    id.length <= MAX_ID_LENGTH &&
    !CONTROL.test(id) &&
    id !== NO_PARTNER_ID &&
    (type === 'team' || type === 'player') &&
    typeof name === 'string' &&
    name.trim() !== '' &&
    name.length <= MAX_NAME_LENGTH &&
    (hasExternalPlayers === undefined || typeof hasExternalPlayers === 'boolean')
  );
}

/** The participants of a reply; anything else than a list of well-formed participants is refused as a whole. */
export function participantsOf(reply: unknown): RegistrationParticipant[] {
  if (!Array.isArray(reply) || reply.length > MAX_PARTICIPANTS || !reply.every(isParticipant)) {
    throw new Error('Malformed reply of the registration service');
  }
  return reply;
}

function entryOf({ _id, type, name }: RegistrationParticipant): Entry {
  const reference = [{ _id, database: REGISTRATION_DB }];
  if (type === 'team') return { _id, name, type: 'team_name', reference };
  return { _id, type: 'player', categories: [], ...splitPersonName(name), reference };
}

/** "companies" (no players from outside), then "mixed". */
export function registrationGroups(participants: readonly RegistrationParticipant[]): RegistrationGroup[] {
  return [
    { name: 'companies', entries: participants.filter((p) => p.hasExternalPlayers !== true).map(entryOf) },
    { name: 'mixed', entries: participants.filter((p) => p.hasExternalPlayers === true).map(entryOf) },
  ];
}
