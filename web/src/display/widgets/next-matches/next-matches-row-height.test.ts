import { describe, expect, it } from 'vitest';

import type { DisplayScreen, DisplayWidget } from '../../../config/display/qor-display-config';
import type { WidgetControlValues } from '../widget-definition';
import { nextMatchesRowHeight } from './next-matches-row-height';

const widget = (_id: string, type: string): DisplayWidget => ({ _id, type, x: 0, y: 0, cols: 1, rows: 1, options: {} });
const screen = (...widgets: DisplayWidget[]): DisplayScreen => ({
  _id: 's1',
  name: 'Courts',
  fontSize: 16,
  gridConfig: { minCols: 12, maxCols: 12, minRows: 12, maxRows: 12 },
  widgets,
});
const withCurrent = screen(
  widget('n1', 'next-matches'),
  widget('c1', 'current-matches'),
  widget('c2', 'current-matches'),
);

describe('nextMatchesRowHeight', () => {
  it.each<[string, DisplayScreen | undefined, WidgetControlValues | undefined, unknown, number]>([
    ['its own outside a screen', undefined, { c1: { rowHeight: 90 } }, 50, 50],
    ['40 when its own is absent', undefined, undefined, undefined, 40],
    ['its own when the screen has no running matches', screen(widget('n1', 'next-matches')), {}, '55', 55],
    ['the first running matches\' control', withCurrent, { c1: { rowHeight: '90' }, c2: { rowHeight: 30 } }, 50, 90],
    ['its own while that control is unset', withCurrent, { c2: { rowHeight: 30 } }, 50, 50],
  ])('is %s', (_case, shown, controls, own, expected) => {
    expect(nextMatchesRowHeight(shown, controls, own)).toBe(expected);
  });
});
