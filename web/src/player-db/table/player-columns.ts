import type { LocalDatabaseSettings } from '../../data/user-db/user-settings';

/** The columns of the player table, in their order. */
export const PLAYER_COLUMNS = ['player', 'rating', 'member', 'club', 'comment', 'tags'] as const;
export type PlayerColumn = (typeof PLAYER_COLUMNS)[number];

function isAvailable(column: PlayerColumn, settings: LocalDatabaseSettings): boolean {
  switch (column) {
    case 'rating':
      return settings.usePlayerRating === true;
    case 'member':
      return settings.useMemberStatus === true;
    case 'club':
      return settings.useExternalDatabase === true;
    default:
      return true;
  }
}

/** The columns the settings allow. */
export function availableColumns(settings: LocalDatabaseSettings): PlayerColumn[] {
  return PLAYER_COLUMNS.filter((column) => isAvailable(column, settings));
}

/** `player`, then the saved columns that are available, in saved order; without saved ones every available one. */
export function shownColumns(settings: LocalDatabaseSettings): PlayerColumn[] {
  const available = availableColumns(settings);
  if (settings.tableColumns === undefined) return available;
  const saved = settings.tableColumns.filter(
    (column): column is PlayerColumn => column !== 'player' && (available as string[]).includes(column),
  );
  return ['player', ...new Set(saved)];
}

/** The translation key of a column's name in the column menu. */
export function columnMenuLabel(column: PlayerColumn): string {
  return `PLAYER_DB-COLUMN-${column.toUpperCase()}`;
}
