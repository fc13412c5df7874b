import type { StandingsColumnInfo, StandingsRow } from '../../engine';
import {
  isKnownRenderer,
  placeText,
  shownColumns,
  shownRows,
  standingsBlocks,
  standingsCell,
  standingsNumberFormats,
} from './standings-view';

const column = (id: string, renderer: StandingsColumnInfo['renderer'] = 'int', main = false): StandingsColumnInfo => ({
  _id: id,
  renderer,
  reversed: false,
  sort: true,
  visible: true,
  main,
});
const row = (changes: Partial<StandingsRow> = {}): StandingsRow => ({ _id: 'g_a', entryId: 'a', groupId: 'g', ...changes });

describe('the standings view', () => {
  // Priority order: points is the main column.
  const seven = ['points', 'bh1', 'bh2', 'sb', 'matches', 'matchesWon', 'goalsDiff'].map((id, index) => column(id, 'int', index === 0));
  const hidden = { ...column('goals'), visible: false };

  it.each([
    // The five of highest priority, the main column rightmost.
    { direction: 'rtl', shown: ['matches', 'sb', 'bh2', 'bh1', 'points'] },
    // The five of lowest priority: the main column is not among them.
    { direction: 'ltr', shown: ['bh2', 'sb', 'matches', 'matchesWon', 'goalsDiff'] },
  ] as const)('shows five of 7 visible columns, $direction', ({ direction, shown }) => {
    const columns = [...seven.slice(0, 3), hidden, ...seven.slice(3)];
    expect(shownColumns(columns, direction, 5).map((each) => each._id)).toEqual(shown);
  });

  it('cuts 10 rows into blocks of 4, 4 and 2, and 2 rows into 1, 1 and an empty one', () => {
    const rows = Array.from({ length: 10 }, (_, index) => index);
    expect(standingsBlocks(rows, 3).map((block) => block.length)).toEqual([4, 4, 2]);
    expect(standingsBlocks([1, 2], 3)).toEqual([[1], [2], []]);
    expect(standingsBlocks(rows, 1)).toEqual([rows]);
  });

  it('hides paused and deactivated rows when the configuration asks', () => {
    const rows = [row({ _id: 'a' }), row({ _id: 'p', paused: true }), row({ _id: 'd', deactivated: true })];
    const config = { columns: [], direction: 'rtl' as const, hidePaused: true, hideRemoved: false };
    expect(shownRows(rows, config).map((each) => each._id)).toEqual(['a', 'd']);
    expect(shownRows(rows, { ...config, hidePaused: false, hideRemoved: true }).map((each) => each._id)).toEqual(['a', 'p']);
  });

  const english = standingsNumberFormats('en');
  const german = standingsNumberFormats('de');

  it.each([
    { renderer: 'int', value: 12345, formats: english, cell: { text: '12,345' } },
    { renderer: 'int', value: 12345, formats: german, cell: { text: '12.345' } },
    { renderer: 'float', value: 1.5, formats: english, cell: { text: '1.50' } },
    { renderer: 'corrected', value: 2.345, formats: german, cell: { text: '2,35' } },
    { renderer: 'place', value: 3, formats: english, cell: { text: '' } },
    { renderer: 'place', value: 3, finalResult: true, formats: english, cell: { text: '3' } },
    { renderer: 'lms-lives', value: 2, formats: english, cell: { lives: 2 } },
    { renderer: 'name', value: 7, formats: english, cell: { text: '' } },
    { renderer: 'int', value: undefined, formats: english, cell: { text: '' } },
    // A renderer the table does not know leaves its cells empty.
    { renderer: 'sparkline' as StandingsColumnInfo['renderer'], value: 4, formats: english, cell: { text: '' } },
  ] as const)('renders $value by $renderer', ({ renderer, value, formats, cell, ...rest }) => {
    const finalResult = 'finalResult' in rest ? rest.finalResult : undefined;
    expect(standingsCell(row({ value, finalResult }), { ...column('value'), renderer }, formats)).toEqual(cell);
  });

  it.each([
    { result: 2, place: '2' },
    { result: 0, place: '-' },
    { result: undefined, place: '-' },
  ])('places a row of result $result as "$place"', ({ result, place }) => {
    expect(placeText(row({ result }))).toBe(place);
  });

  it('knows the renderers of the engine and no other', () => {
    expect(['int', 'float', 'corrected', 'place', 'lms-lives', 'name'].every(isKnownRenderer)).toBe(true);
    expect(isKnownRenderer('sparkline')).toBe(false);
  });
});
