import { type ColumnMapping, IGNORE_MAPPING, type ImportField } from './import-rows';

const FIELDS: readonly ImportField[] = ['fullName', 'firstName', 'lastName', 'id', 'club'];
const IGNORE_VALUE = 'ignore:0';

/** "<field>:<playerIndex>", the value of a column's select. */
export const mappingValue = ({ field, playerIndex }: ColumnMapping): string => `${field}:${playerIndex}`;

export function mappingFromValue(value: string): ColumnMapping {
  const [field, index] = value.split(':');
  const playerIndex = Number.parseInt(index ?? '', 10);
  const known = field === 'ignore' || FIELDS.includes(field as ImportField);
  return known ? { field: field as ImportField, playerIndex: Number.isNaN(playerIndex) ? 0 : playerIndex } : { ...IGNORE_MAPPING };
}

export interface MappingOption {
  value: string;
  field: ImportField;
  /** 1 for the first player; none for ignore. */
  player?: number;
}

/** Ignore, then every field for each player up to the larger of the team size and the highest mapped player. */
export function mappingOptions(mapping: readonly ColumnMapping[], numPlayersPerTeam: number): MappingOption[] {
  const players = Math.max(numPlayersPerTeam, ...mapping.map((column) => column.playerIndex + 1));
  const options: MappingOption[] = [{ value: IGNORE_VALUE, field: 'ignore' }];
  for (let index = 0; index < players; index++) {
    for (const field of FIELDS) options.push({ value: mappingValue({ field, playerIndex: index }), field, player: index + 1 });
  }
  return options;
}

/** A column set to a value another column holds takes it over; the other falls back to ignore. */
export function changeColumn(mapping: readonly ColumnMapping[], column: number, value: string): ColumnMapping[] {
  const chosen = mappingFromValue(value);
  return mapping.map((current, at) => {
    if (at === column) return chosen;
    return chosen.field !== 'ignore' && mappingValue(current) === mappingValue(chosen) ? { ...IGNORE_MAPPING } : current;
  });
}

/** Whether some column names a player: the mapping can go on. */
export const mapsAName = (mapping: readonly ColumnMapping[]): boolean =>
  mapping.some(({ field }) => field === 'fullName' || field === 'firstName' || field === 'lastName');
