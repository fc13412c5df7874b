import { splitPersonName } from '../../../engine/helpers/split-person-name';
import { cleanName } from './clean-name';
import { type ColumnMapping, type ImportEntryRow, type ImportField, type ImportPlayer, rowKey, type ParsedCsvTable } from './import-rows';

type PlayerValues = Partial<Record<Exclude<ImportField, 'ignore'>, string>>;

function playerFromValues(values: PlayerValues): ImportPlayer | undefined {
  let firstName = values.firstName ?? '';
  let lastName = values.lastName ?? '';
  const fullName = values.fullName;
  if (fullName !== undefined && !values.firstName && !values.lastName) ({ firstName, lastName } = splitPersonName(fullName));
  const raw = cleanName(fullName === undefined || fullName.includes(',') ? `${firstName} ${lastName}` : fullName);
  if (raw === '') return undefined;
  const player: ImportPlayer = { raw, firstName: cleanName(firstName), lastName: cleanName(lastName) };
  if (values.id) player.explicitId = cleanName(values.id);
  if (values.club) player.club = cleanName(values.club);
  return player;
}

/** The rows of a table under a mapping: one player per mapped player index, rows without a name left out. */
export function rowsFromCsv(table: ParsedCsvTable, mapping: readonly ColumnMapping[], hasHeader: boolean): ImportEntryRow[] {
  const rows: ImportEntryRow[] = [];
  for (const cells of hasHeader ? table.rows.slice(1) : table.rows) {
    const byPlayer = new Map<number, PlayerValues>();
    mapping.forEach(({ field, playerIndex }, column) => {
      const value = cells[column]?.trim() ?? '';
      if (field === 'ignore' || value === '') return;
      const values = byPlayer.get(playerIndex) ?? {};
      values[field] ??= value;
      byPlayer.set(playerIndex, values);
    });
    const players = [...byPlayer.entries()]
      .sort(([a], [b]) => a - b)
      .map(([, values]) => playerFromValues(values))
      .filter((player): player is ImportPlayer => player !== undefined);
    if (players.length > 0) rows.push({ key: rowKey(rows.length), raw: players.map((player) => player.raw).join(' / '), players });
  }
  return rows;
}
