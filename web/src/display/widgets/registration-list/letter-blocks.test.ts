import { describe, expect, it } from 'vitest';

import { letterBlocks } from './letter-blocks';

const blocks = (names: string[]) =>
  letterBlocks(names, (name) => name).map((block) => `${block.letter}: ${block.items.join(', ')}`);

describe('letterBlocks', () => {
  it.each<[string, string[], string[]]>([
    ['nothing for no names', [], []],
    ['one block for "anna" and "Anton"', ['Anton', 'anna'], ['A: anna, Anton']],
    ['sorted blocks', ['Zoe', 'bert', 'Anton', 'Ben'], ['A: Anton', 'B: Ben, bert', 'Z: Zoe']],
    ['a block of its own for a digit', ['2 Brothers', 'Anna'], ['2: 2 Brothers', 'A: Anna']],
  ])('gives %s', (_case, names, expected) => {
    expect(blocks(names)).toEqual(expected);
  });
});
