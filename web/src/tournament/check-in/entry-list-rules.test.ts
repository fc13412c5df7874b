import { droppedOrder, visibleTags, waitingListCounter, withBucket } from './entry-list-rules';

describe('entry list rules', () => {
  it.each([
    [5, 3, ['a', 'b', 'c'], 2],
    [4, 3, ['a', 'b', 'c', 'd'], 0],
    [1, 3, ['a'], 0],
  ])('%i tags with %i visible show %j and hide %i', (count, max, shown, hidden) => {
    expect(visibleTags(['a', 'b', 'c', 'd', 'e'].slice(0, count), max)).toEqual({ shown, hidden });
  });

  it.each([
    [20, 16, '16 + 4'],
    [16, 16, '16 + 0'],
    [7, undefined, '7 + 0'],
  ])('%i entries with limit %s read %s', (count, limit, text) => {
    expect(waitingListCounter(count, limit)).toBe(text);
  });

  it('sets one category and leaves the others; not set removes only that category', () => {
    const list = [
      { categoryId: 'level', bucketId: 'a' },
      { categoryId: 'club', bucketId: 'x' },
    ];
    expect(withBucket(list, 'level', 'b')).toEqual([
      { categoryId: 'level', bucketId: 'b' },
      { categoryId: 'club', bucketId: 'x' },
    ]);
    expect(withBucket(list, 'level', undefined)).toEqual([{ categoryId: 'club', bucketId: 'x' }]);
    expect(withBucket(undefined, 'club', 'y')).toEqual([{ categoryId: 'club', bucketId: 'y' }]);
  });

  it('saves a drop oldest first: the bottom row moved to the top becomes the last in order', () => {
    expect(droppedOrder(['d', 'c', 'b', 'a'], 3, 0)).toEqual({ shown: ['a', 'd', 'c', 'b'], saved: ['b', 'c', 'd', 'a'] });
  });
});
