import { create } from 'qrcode';
import { describe, expect, it } from 'vitest';

import { qrCodePicture } from './qr-code-path';

/** The dark modules a path covers, as "row,column". */
function covered(path: string): Set<string> {
  const dark = new Set<string>();
  for (const [, x, y, length] of path.matchAll(/M(\d+) (\d+)h(\d+)v1h-\d+z/g)) {
    for (let offset = 0; offset < Number(length); offset++) dark.add(`${y},${Number(x) + offset}`);
  }
  return dark;
}

describe('qrCodePicture', () => {
  it.each(['https://live.example/', 'Hello'])('covers exactly the dark modules of %s, without a margin', (text) => {
    const { modules } = create(text);
    const picture = qrCodePicture(text);
    expect(picture.size).toBe(modules.size);
    const expected = new Set<string>();
    for (let row = 0; row < modules.size; row++)
      for (let column = 0; column < modules.size; column++) if (modules.get(row, column)) expected.add(`${row},${column}`);
    expect(covered(picture.path)).toEqual(expected);
    // The finder pattern sits in the very corner.
    expect(picture.path.startsWith('M0 0h7')).toBe(true);
  });

  it('fails for a text too long for any code', () => {
    expect(() => qrCodePicture('x'.repeat(8000))).toThrow();
  });
});
