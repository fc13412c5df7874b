import type { EntryType } from '../../engine/records/states';

/** One entry-type choice: a value, the number of players it carries if any, label and explanation keys. */
export interface EntryTypeOption {
  /** The value, or the value, ":" and the number of players. */
  id: string;
  value: EntryType;
  numPlayers?: number;
  label: string;
  explanation: string;
}

const CHOICES: readonly { value: EntryType; key: string }[] = [
  { value: 'single', key: 'SINGLE' },
  { value: 'byp', key: 'BYP' },
  { value: 'team_name', key: 'TEAM_NAME' },
  { value: 'dyp', key: 'DYP' },
  { value: 'monster_dyp', key: 'MONSTER_DYP' },
];

const option = (value: EntryType, key: string, numPlayers?: number): EntryTypeOption => ({
  id: numPlayers === undefined ? value : `${value}:${numPlayers}`,
  value,
  numPlayers,
  label: `TOURNAMENT_SETUP-ENTRY_TYPE-${key}`,
  explanation: `TOURNAMENT_SETUP-FORM_EXPLANATION-${key}`,
});

/**
 * The choices among a mode's entry types, drawn partners left out (they are chosen at check-in); with triples the
 * choice of own partners becomes doubles and triples.
 */
export function buildEntryTypeOptions(supportedEntryTypes: readonly EntryType[], triplesAllowed: boolean): EntryTypeOption[] {
  return CHOICES.filter(({ value }) => value !== 'dyp' && supportedEntryTypes.includes(value)).flatMap(({ value, key }) =>
    value === 'byp' && triplesAllowed ? [option('byp', key, 2), option('byp', 'TRIPLES', 3)] : [option(value, key)],
  );
}
