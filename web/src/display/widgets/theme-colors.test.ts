import { describe, expect, it } from 'vitest';

import { selectableColor, themeColor } from './theme-colors';

describe('theme colours', () => {
  it.each([
    ['text', 'var(--color-external-text)'],
    ['tableBg', 'var(--color-external-table-bg)'],
    ['eliminationBoxText', 'var(--color-external-elimination-box-text)'],
  ] as const)('names %s by its style property', (key, expected) => {
    expect(themeColor(key)).toBe(expected);
  });

  it.each([
    ['default', 'var(--color-external-text)'],
    ['text', 'var(--color-external-text)'],
    ['primary', 'var(--color-external-primary)'],
    ['secondary', 'var(--color-external-secondary)'],
    [undefined, 'var(--color-external-text)'],
    ['purple', 'var(--color-external-text)'],
  ])('maps the choice %s', (choice, expected) => {
    expect(selectableColor(choice)).toBe(expected);
  });
});
