import type { StoredTournamentMeta } from '../../data/tournament-store/stored-transaction';

/** A row of the start page's table: the stored summary, its start time falling back to its creation time. */
export type TournamentRow = StoredTournamentMeta & {
  seriesFormat?: string | null;
  shareOnResultPage?: boolean;
};

export function toTournamentRow(meta: StoredTournamentMeta): TournamentRow {
  return { ...meta, startTime: meta.startTime ?? meta.createdAt ?? null };
}

/** The date a row is listed and exported under. */
export function rowDate(row: Pick<TournamentRow, 'startTime' | 'createdAt'>): Date | undefined {
  return row.startTime ?? row.createdAt ?? undefined;
}
