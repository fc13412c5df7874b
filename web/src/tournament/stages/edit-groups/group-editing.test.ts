import { dropLists } from './group-editing';

describe('dropLists', () => {
  it.each([
    {
      name: 'within one list the entry moves',
      from: { source: 'g1', list: ['a', 'b', 'c'] },
      to: { source: 'g1', list: ['a', 'b', 'c'] },
      indexes: [0, 2],
      expected: { source: { source: 'g1', list: ['b', 'c', 'a'] }, target: null },
    },
    {
      name: 'across lists it leaves the source for the target',
      from: { source: 'substitutes', list: ['a', 'b'] },
      to: { source: 'g1', list: ['c'] },
      indexes: [1, 0],
      expected: { source: { source: 'substitutes', list: ['a'] }, target: { source: 'g1', list: ['b', 'c'] } },
    },
  ])('$name', ({ from, to, indexes, expected }) => {
    expect(dropLists(from, to, indexes[0], indexes[1])).toEqual(expected);
  });
});
