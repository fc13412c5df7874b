import { describe, expect, it } from 'vitest';

import type { DisplayWidget } from '../../config/display/qor-display-config';
import { readControlValue, resolveWidgetOptions } from './resolve-widget-options';
import type { WidgetControlValues } from './widget-definition';
import { CURRENT_MATCHES_WIDGET, NEXT_MATCHES_WIDGET, USER_TEXT_WIDGET } from './widget-definitions';

const widget = (options: Record<string, unknown>): DisplayWidget => ({
  _id: 'w1',
  type: 'current-matches',
  x: 0,
  y: 0,
  cols: 4,
  rows: 2,
  options,
});

describe('resolveWidgetOptions', () => {
  it.each<[string, Record<string, unknown>, WidgetControlValues | undefined, string, unknown]>([
    ['the default when nothing is stored', {}, undefined, 'fontSize', 20],
    ['the stored option', { fontSize: 30 }, undefined, 'fontSize', 30],
    ['a stored number written as text', { fontSize: '20' }, undefined, 'fontSize', 20],
    ['the widget control over the stored option', { fontSize: 30 }, { w1: { fontSize: 40 } }, 'fontSize', 40],
    ['a control number written as text', {}, { w1: { rowHeight: '55' } }, 'rowHeight', 55],
    ['the default for text that is no number', { fontSize: 'big' }, undefined, 'fontSize', 20],
    ['the default for empty text', { fontSize: '' }, undefined, 'fontSize', 20],
    ['the default over a stored screen-wide value', { showElapsedTime: false }, {}, 'showElapsedTime', true],
    ['the screen control of a screen-wide one', {}, { _screen: { showElapsedTime: false } }, 'showElapsedTime', false],
    ['no other widget\'s control', { rowHeight: 70 }, { w2: { rowHeight: 10 } }, 'rowHeight', 70],
    ['no screen control for a widget option', { numColumns: 2 }, { _screen: { numColumns: 3 } }, 'numColumns', 2],
  ])('gives %s', (_case, stored, controls, property, expected) => {
    expect(resolveWidgetOptions(CURRENT_MATCHES_WIDGET, widget(stored), controls).options[property]).toEqual(expected);
  });

  it('holds exactly the definition\'s options and leaves the widget as it was', () => {
    const stored = widget({ fontSize: '20', unknownOption: 1 });
    const resolved = resolveWidgetOptions(CURRENT_MATCHES_WIDGET, stored, {});
    expect(Object.keys(resolved.options)).toEqual(CURRENT_MATCHES_WIDGET.options!.map((option) => option.property));
    expect(resolved).toMatchObject({ _id: 'w1', cols: 4, rows: 2 });
    expect(stored.options).toEqual({ fontSize: '20', unknownOption: 1 });
  });

  it.each<[string, Record<string, unknown>, WidgetControlValues, unknown]>([
    ['the global control', { globalUserText: 'stored' }, { _global: { globalUserText: 'Hello' } }, 'Hello'],
    ['the default, not the stored value', { globalUserText: 'stored' }, {}, ''],
    ['no screen control', {}, { _screen: { globalUserText: 'screen' } }, ''],
  ])('reads a global option from %s', (_case, stored, controls, expected) => {
    expect(resolveWidgetOptions(USER_TEXT_WIDGET, widget(stored), controls).options['globalUserText']).toBe(expected);
  });
});

describe('readControlValue', () => {
  it.each<[string, WidgetControlValues | undefined, unknown, unknown]>([
    ['the group\'s value as a number', { c1: { rowHeight: '60' } }, undefined, 60],
    ['the fallback when the group holds none', { c1: {} }, 50, 50],
    ['the default without values or fallback', undefined, undefined, 40],
    ['the default when the fallback is no number', {}, 'tall', 40],
  ])('gives %s', (_case, controls, fallback, expected) => {
    expect(readControlValue(controls, 'c1', 'rowHeight', NEXT_MATCHES_WIDGET, fallback)).toBe(expected);
  });
});
