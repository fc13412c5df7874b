import { describe, expect, it } from 'vitest';

import type { DisplayWidget } from '../../config/display/qor-display-config';
import type { WidgetDefinition } from '../widgets/widget-definition';
import { missingRequired, startValues } from './widget-settings-rules';

const DEFINITION: WidgetDefinition = {
  id: 'sample',
  name: 'Sample',
  options: [
    { type: 'textarea', property: 'content', translationKey: 'TEXT_CONTENT', default: 'Hi', required: true },
    { type: 'number', property: 'size', translationKey: 'SIZE', default: 3 },
    { type: 'checkbox', property: 'bold', translationKey: 'BOLD', default: 'true' },
  ],
};
const widget = (options: Record<string, unknown>): DisplayWidget => ({ _id: 'w', type: 'sample', x: 0, y: 0, cols: 1, rows: 1, options });

describe('widget settings', () => {
  it.each([
    { stored: {}, expected: { content: 'Hi', size: 3, bold: true } },
    { stored: { content: 'Hello', size: 5, bold: false }, expected: { content: 'Hello', size: 5, bold: false } },
    { stored: { content: '', bold: 'false' }, expected: { content: '', size: 3, bold: false } },
  ])('starts from $stored', ({ stored, expected }) => {
    expect(startValues(DEFINITION, widget(stored))).toEqual(expected);
  });

  it.each([
    { values: { content: 'Hi' }, missing: [] },
    { values: { content: '' }, missing: ['content'] },
    { values: { content: '  ' }, missing: ['content'] },
    { values: {}, missing: ['content'] },
  ])('required options of $values', ({ values, missing }) => {
    expect(missingRequired(DEFINITION, values)).toEqual(missing);
  });
});
