import { cellPreview, cellText, matchesSearch, nextSort, sortedRows, tableColumns } from './store-table';

describe('the store browser table', () => {
  it('puts the identifying columns first and the rest alphabetically', () => {
    const records = [
      { zeta: 1, name: 'A', _id: 'x', $recordNumber: 1 },
      { alpha: true, id: 'i', _id: 'y', $recordNumber: 2 },
    ];
    expect(tableColumns(records, '$recordNumber')).toEqual(['_id', '$recordNumber', 'id', 'name', 'alpha', 'zeta']);
    expect(tableColumns([{ b: 1, a: 2 }], '$recordNumber')).toEqual(['a', 'b']);
  });

  it.each([
    [undefined, '—'],
    [null, 'null'],
    ['text', 'text'],
    [12, '12'],
    [false, 'false'],
    [{ a: [1, 2] }, '{"a":[1,2]}'],
    [{ long: 'x'.repeat(80) }, `${`{"long":"${'x'.repeat(80)}"}`.slice(0, 79)}…`],
  ])('shows %j as %j', (value, text) => {
    expect(cellText(value)).toBe(text);
  });

  it('keeps the whole value for the tooltip', () => {
    const value = { long: 'x'.repeat(100) };
    expect(cellPreview(value)).toBe(JSON.stringify(value));
  });

  it('searches the visible cells only, trimmed and without case', () => {
    const record = { _id: 'a', name: 'Anna Berg', secret: 'hidden' };
    expect(matchesSearch(record, ['_id', 'name'], '  BERG ')).toBe(true);
    expect(matchesSearch(record, ['_id', 'name'], 'hidden')).toBe(false);
    expect(matchesSearch(record, ['_id'], '')).toBe(true);
  });

  it('sorts numbers stored as texts with 2 before 10, numbers by value, missing values last either way', () => {
    const rows = [{ n: '10' }, { n: '2' }, {}, { n: null }, { n: '1' }];
    expect(sortedRows(rows, 'n', 'asc').map((row) => row['n'])).toEqual(['1', '2', '10', undefined, null]);
    expect(sortedRows(rows, 'n', 'desc').map((row) => row['n'])).toEqual(['10', '2', '1', undefined, null]);
    expect(sortedRows([{ n: 10 }, { n: 9 }, { n: -1 }], 'n', 'asc').map((row) => row['n'])).toEqual([-1, 9, 10]);
  });

  it('turns a header through ascending, descending and no sort', () => {
    const first = nextSort(undefined, 'name');
    const second = nextSort(first, 'name');
    expect([first, second, nextSort(second, 'name'), nextSort(second, 'other')]).toEqual([
      { column: 'name', direction: 'asc' },
      { column: 'name', direction: 'desc' },
      undefined,
      { column: 'other', direction: 'asc' },
    ]);
  });
});
