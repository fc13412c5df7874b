import { activeMatchSize } from './active-match-size';

describe('activeMatchSize', () => {
  it.each([
    { stored: 'tiny', expected: 'tiny' },
    { stored: 'small', expected: 'small' },
    { stored: 'normal', expected: 'normal' },
    { stored: 'garbage', expected: 'normal' },
    { stored: undefined, expected: 'normal' },
  ])('a stored $stored gives $expected', ({ stored, expected }) => {
    expect(activeMatchSize({ activeMatchSize: stored } as never)).toBe(expected);
  });
});
