import type { StageOptions } from '../records/competition';
import type { StandingsColumn, StandingsColumnInfo, StandingsConfig, StandingsRow } from '../records/standings';
import { callHelper } from './engine-helper';

/** The stored columns that the mode and its options offer, in stored order; the first is the main column. */
export function getSelectedColumns(
    mode: string,
    options: StageOptions,
    storedColumns: readonly StandingsColumn[],
): StandingsColumnInfo[] {
    return callHelper<StandingsColumnInfo[]>('getSelectedColumns', [mode, options, storedColumns]);
}

/** Every column the mode and its options offer, in catalogue order, with its stored choice or neither. */
export function listAllColumns(
    mode: string,
    options: StageOptions,
    storedColumns: readonly StandingsColumn[],
): StandingsColumnInfo[] {
    return callHelper<StandingsColumnInfo[]>('listAllColumns', [mode, options, storedColumns]);
}

/** Sorts the rows in place by the configuration and its selected columns, as the standings are sorted; returns them. */
export function sortStandings<R extends StandingsRow>(
    rows: R[],
    config: StandingsConfig,
    selectedColumns: readonly StandingsColumnInfo[],
): R[] {
    const sorted = callHelper<StandingsRow[]>('sortStandings', [rows, config, selectedColumns]);
    // The rows keep their identity; the engine answers copies.
    const byId = new Map(rows.map((row) => [row._id, row]));
    rows.splice(0, rows.length, ...sorted.map((row) => byId.get(row._id) ?? (row as R)));
    return rows;
}
