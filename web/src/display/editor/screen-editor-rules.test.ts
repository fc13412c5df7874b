import { describe, expect, it } from 'vitest';

import { TEXT_WIDGET } from '../widgets/widget-definitions';
import { DEFAULT_GRID, freshCopies, gridFor, keptSelection, newWidget, placeWidget } from './screen-editor-rules';

describe('screen editor rules', () => {
  it('adds a one-cell widget at 0,0 with every default', () => {
    expect(newWidget(TEXT_WIDGET, 'abcdefg')).toEqual({
      _id: 'abcdefg',
      type: 'text',
      x: 0,
      y: 0,
      cols: 1,
      rows: 1,
      options: Object.fromEntries(TEXT_WIDGET.options!.map((option) => [option.property, option.default])),
    });
    expect(newWidget(TEXT_WIDGET, 'abcdefg').options['content']).toBe('Text Widget!');
  });

  it.each([
    { grid: { minCols: 12, maxCols: 12, minRows: 6, maxRows: 8 }, expected: { minCols: 12, maxCols: 12, minRows: 6, maxRows: 8 } },
    { grid: { minCols: 12 }, expected: { minCols: 12, maxCols: 24, minRows: 14, maxRows: 14 } },
    { grid: undefined, expected: { minCols: 24, maxCols: 24, minRows: 14, maxRows: 14 } },
  ])('takes the grid from $grid', ({ grid, expected }) => {
    expect(gridFor({ minCols: 24, maxCols: 24, minRows: 14, maxRows: 14 }, grid)).toEqual(expected);
  });

  it('keeps the working copy of an edited item and copies the others afresh', () => {
    const current = [{ _id: 'a', name: 'edited' }, { _id: 'b', name: 'old b' }];
    const incoming = [{ _id: 'a', name: 'saved elsewhere' }, { _id: 'b', name: 'new b' }, { _id: 'c', name: 'c' }];
    const copies = freshCopies(incoming, current, new Set(['a']));
    expect(copies).toEqual([{ _id: 'a', name: 'edited' }, { _id: 'b', name: 'new b' }, { _id: 'c', name: 'c' }]);
    expect(copies[1]).not.toBe(incoming[1]);
    expect(freshCopies(incoming.slice(1), current, new Set(['a'])).map((item) => item._id)).toEqual(['b', 'c']);
  });

  it.each([
    { selected: 'b', expected: 'b' },
    { selected: 'gone', expected: 'a' },
    { selected: undefined, expected: 'a' },
  ])('keeps the selection $selected as $expected', ({ selected, expected }) => {
    expect(keptSelection([{ _id: 'a' }, { _id: 'b' }], selected)).toBe(expected);
  });

  it.each([
    { widgetId: 'w', cell: { x: 3, y: 2, cols: 4, rows: 5 }, moved: true, expected: { x: 3, y: 2, cols: 4, rows: 5 } },
    { widgetId: 'w', cell: { x: 0, y: 0, cols: 1, rows: 1 }, moved: false, expected: { x: 0, y: 0, cols: 1, rows: 1 } },
    { widgetId: 'gone', cell: { x: 3, y: 2, cols: 4, rows: 5 }, moved: false, expected: { x: 0, y: 0, cols: 1, rows: 1 } },
  ])('writes where the grid put widget $widgetId', ({ widgetId, cell, moved, expected }) => {
    const screen = { _id: 's', name: 's', fontSize: 20, gridConfig: DEFAULT_GRID, widgets: [newWidget(TEXT_WIDGET, 'w')] };
    expect(placeWidget(screen, widgetId, cell)).toBe(moved);
    expect(screen.widgets[0]).toMatchObject(expected);
  });
});
