import { describe, expect, it } from 'vitest';

import { type TextFitMode, textFitFontSize } from './text-fit';

// A text that fits up to a given size.
const fitsUpTo = (largest: number) => (size: number) => size <= largest;

describe('textFitFontSize', () => {
  it.each<[string, TextFitMode, number, number, number, number]>([
    ['the chosen size when fixed', 'fixed', 24, 10, 8, 24],
    ['the chosen size when it fits', 'shrink', 24, 100, 30, 24],
    ['the largest fitting size below the chosen one', 'shrink', 24, 100, 17, 17],
    ['6 when nothing fits', 'shrink', 24, 100, 0, 6],
    ['a chosen size below 6 unchanged', 'shrink', 4, 100, 0, 4],
    ['6 in a 10 px box filled', 'fill', 24, 10, 6, 6],
    ['6 in a box lower than 6 filled', 'fill', 24, 3, 100, 6],
    ['below the box height when filled', 'fill', 24, 200, 500, 199],
    ['the largest fitting size of a filled box', 'fill', 24, 200, 120, 120],
  ])('gives %s', (_case, mode, fontSize, boxHeight, largest, expected) => {
    expect(textFitFontSize(mode, fontSize, boxHeight, fitsUpTo(largest))).toBe(expected);
  });
});
