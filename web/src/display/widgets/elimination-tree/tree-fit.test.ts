import { describe, expect, it } from 'vitest';

import { treeFit } from './tree-fit';

describe('treeFit', () => {
  it.each([
    ['narrower than high: centred across', { width: 1000, height: 500 }, 1, { width: 400, height: 1000 }, { scale: 0.5, left: 400, top: 0 }],
    ['wider than high: centred down', { width: 1000, height: 1000 }, 1, { width: 2000, height: 1000 }, { scale: 0.5, left: 0, top: 250 }],
    ['on a screen scaled by half', { width: 500, height: 250 }, 0.5, { width: 400, height: 1000 }, { scale: 0.5, left: 400, top: 0 }],
  ])('fits %s', (_case, measured, screenScale, tree, expected) => {
    expect(treeFit(measured, screenScale, tree)).toEqual(expected);
  });

  it('gives nothing for an empty box or tree', () => {
    expect(treeFit({ width: 0, height: 100 }, 1, { width: 10, height: 10 })).toBeUndefined();
    expect(treeFit({ width: 100, height: 100 }, 1, { width: 0, height: 0 })).toBeUndefined();
  });
});
