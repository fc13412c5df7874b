import { describe, expect, it } from 'vitest';

import { matchLineTemplate, type MatchLineColumns } from './match-line-layout';

const none: MatchLineColumns = { showDiscipline: false, showGroup: false, showRound: false, showElapsedTime: false };

describe('matchLineTemplate', () => {
  it.each<[string, Partial<MatchLineColumns>, number, string]>([
    ['names only', {}, 50, '63px minmax(0, 1fr) 2em minmax(0, 1fr)'],
    ['the discipline', { showDiscipline: true }, 50, '63px 3.3em minmax(0, 1fr) 2em minmax(0, 1fr)'],
    ['the group', { showGroup: true }, 50, '63px 4em minmax(0, 1fr) 2em minmax(0, 1fr)'],
    [
      'everything',
      { showDiscipline: true, showGroup: true, showRound: true, showElapsedTime: true },
      80,
      '100.8px 6.65em 3.2em minmax(0, 1fr) 2em minmax(0, 1fr) 6em',
    ],
  ])('lays out %s', (_case, columns, rowHeight, expected) => {
    expect(matchLineTemplate({ ...none, ...columns }, rowHeight)).toBe(expected);
  });
});
