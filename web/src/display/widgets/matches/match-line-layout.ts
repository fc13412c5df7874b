/** Which columns a row of matches shows; the running and the upcoming matches line up when they agree. */
export interface MatchLineColumns {
  showDiscipline: boolean;
  showGroup: boolean;
  showRound: boolean;
  showElapsedTime: boolean;
}

/** The origin column's width: room for the discipline, the group, or both. */
export function originWidth(columns: MatchLineColumns): string | undefined {
  if (columns.showDiscipline && columns.showGroup) return '6.65em';
  if (columns.showGroup) return '4em';
  if (columns.showDiscipline) return '3.3em';
  return undefined;
}

/**
 * The grid columns of one row: the court marker, 1.26 times as wide as the row is high; origin and round when
 * shown; the two names sharing what is left around the "vs"; the time when shown.
 */
export function matchLineTemplate(columns: MatchLineColumns, rowHeight: number): string {
  const origin = originWidth(columns);
  return [
    `${1.26 * rowHeight}px`,
    ...(origin ? [origin] : []),
    ...(columns.showRound ? ['3.2em'] : []),
    'minmax(0, 1fr)',
    '2em',
    'minmax(0, 1fr)',
    ...(columns.showElapsedTime ? ['6em'] : []),
  ].join(' ');
}

/** The columns a widget's resolved options turn on. */
export function matchLineColumns(options: Record<string, unknown>): MatchLineColumns {
  return {
    showDiscipline: !!options['showDiscipline'],
    showGroup: !!options['showGroup'],
    showRound: !!options['showRound'],
    showElapsedTime: !!options['showElapsedTime'],
  };
}
