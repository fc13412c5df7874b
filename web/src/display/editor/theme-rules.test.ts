import { describe, expect, it } from 'vitest';

import type { DisplayTheme } from '../../config/display/qor-display-config';
import { badColours, baseTheme, colourFields, withColours } from './theme-rules';

const theme = (id: string, name: string, colors: Record<string, string>) => ({ _id: id, name, dark: true, colors }) as unknown as DisplayTheme;
const SHIPPED = [theme('dark', 'dark', { primary: '#111', text: '#222222' }), theme('light', 'light', { primary: '#eee', text: '#ddd' })];

describe('theme dialog', () => {
  it.each([
    { edited: theme('light', 'other', {}), base: 'light' },
    { edited: theme('x1', 'light', {}), base: 'light' },
    { edited: theme('x1', 'mine', {}), base: 'dark' },
  ])('measures $edited._id / $edited.name against $base', ({ edited, base }) => {
    expect(baseTheme(SHIPPED, edited)?._id).toBe(base);
  });

  it('starts every colour key of the base with the edited value, else the base one', () => {
    expect(colourFields(SHIPPED[0], theme('dark', 'dark', { primary: '#abc' }))).toEqual({ primary: '#abc', text: '#222222' });
  });

  it.each([
    { value: '#abc', bad: false },
    { value: '#A1B2C3', bad: false },
    { value: '', bad: false },
    { value: '#abcd', bad: true },
    { value: 'red', bad: true },
    { value: '#ggg', bad: true },
    { value: '#abc;', bad: true },
  ])('"$value" fails the pattern: $bad', ({ value, bad }) => {
    expect(badColours({ primary: value })).toEqual(bad ? ['primary'] : []);
  });

  it('saves every non-empty field', () => {
    expect(withColours(SHIPPED[0], { primary: '#123', text: '' }).colors).toEqual({ primary: '#123' });
  });
});
