import { describe, expect, it } from 'vitest';

import { RESULT_PAGE_QR_CODE_WIDGET, registeredWidgetDefinitions } from './widget-definitions';

const context = { liveResultsUrl: 'https://live.example/', startedAt: new Date(2026, 5, 1) };
const definition = (id: string, startedAt = context.startedAt) =>
  registeredWidgetDefinitions({ ...context, startedAt }).find((candidate) => candidate.id === id);
const option = (id: string, property: string) =>
  definition(id)?.options?.find((candidate) => candidate.property === property);

describe('widget definitions', () => {
  it('registers twelve types in the add menu\'s order, without the result-page code', () => {
    const all = registeredWidgetDefinitions(context);
    expect(all.map((entry) => [entry.id, entry.name])).toEqual([
      ['tournament-name', 'Tournament Name'],
      ['current-matches', 'Current Matches'],
      ['next-matches', 'Upcoming Matches'],
      ['prev-matches', 'Last Matches'],
      ['elimination-tree', 'Elimination Tree'],
      ['registration-list', 'Registrations'],
      ['standings-table', 'Standings Table'],
      ['image', 'Image'],
      ['text', 'Text'],
      ['user-text', 'User Text'],
      ['qr-code', 'QR Code'],
      ['snow', 'Snow'],
    ]);
    expect(all).not.toContain(RESULT_PAGE_QR_CODE_WIDGET);
  });

  it.each<[string, string, Record<string, unknown>]>([
    ['current-matches', 'fontSize', { type: 'number', default: 20, required: true, remoteControl: true }],
    ['current-matches', 'showElapsedTime', { default: true, remoteControl: true, screenWide: true }],
    ['current-matches', 'numColumns', { default: 1, required: true, unit: 'columns' }],
    ['next-matches', 'rowHeight', { default: 40, required: true, remoteControl: true }],
    ['elimination-tree', 'labelTopPosition', { default: true, translationKey: 'ELIMINATION_TREE_LABEL_TOP_POSITION' }],
    ['elimination-tree', 'boxWidth', { default: 220, unit: 'px', translationKey: 'ELIMINATION_TREE_BOX_WIDTH' }],
    ['registration-list', 'fontSize', { type: 'fontSize', default: 18, remoteControl: true }],
    ['registration-list', 'sort', { default: 'byName:asc', translationKey: 'DISPLAY-WIDGET_CONFIG-SORT' }],
    ['standings-table', 'maxStandingsColumns', { default: 5 }],
    ['image', 'imageDataDarkBg', { type: 'file', default: '', required: true, extraClass: 'dark-bg' }],
    ['text', 'bold', { default: 400, translationKey: 'BOLD' }],
    ['user-text', 'globalUserText', { default: '', required: true, remoteControl: true, global: true }],
    ['qr-code', 'qrContent', { type: 'text', default: 'https://live.example/' }],
  ])('gives %s %s', (id, property, expected) => {
    expect(option(id, property)).toMatchObject(expected);
  });

  it('leaves options of a type unflagged unless the table flags them', () => {
    expect(option('current-matches', 'groupByOrigin')).toEqual({
      type: 'checkbox',
      property: 'groupByOrigin',
      translationKey: 'DISPLAY-WIDGET_CONFIG-GROUP_BY_ORIGIN',
      default: false,
    });
    expect(definition('text')?.options?.some((entry) => entry.remoteControl)).toBe(false);
    expect(definition('prev-matches')?.options).toBeUndefined();
  });

  it.each([
    [new Date(2026, 11, 1), true],
    [new Date(2026, 11, 31, 23, 59), true],
    [new Date(2027, 0, 1), false],
    [new Date(2026, 10, 30), false],
  ])('lets it snow by default when started on %s: %s', (startedAt, expected) => {
    expect(definition('snow', startedAt)?.options?.[0]).toMatchObject({ property: 'enabled', default: expected });
  });
});
