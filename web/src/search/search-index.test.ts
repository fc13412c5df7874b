import { foldSearchText } from './fold-search-text';
import { createSearchIndex } from './search-index';

const NAMES = ['Jürgen Müller', 'Søren Ærø', 'Łukasz Śliwa', 'Anne-Marie Straße', 'François Œuvre'];
const index = createSearchIndex(NAMES.map((name) => ({ id: name, text: name, value: name })));

describe('foldSearchText', () => {
  it.each([
    ['Æ', 'ae'],
    ['æ', 'ae'],
    ['Ø ø', 'o o'],
    ['Ð ð đ', 'd d d'],
    ['Þórr', 'thorr'],
    ['ß ẞ', 'ss ss'],
    ['Łódź', 'lodz'],
    ['Œ œ', 'oe oe'],
    ['ı', 'i'],
    ['ÀÁÂÃÄÅ àáâãäå ĀĂĄ', 'aaaaaa aaaaaa aaa'],
    ['Ç Ñ Ý ÿ', 'c n y y'],
    ['İstanbul', 'istanbul'],
  ])('folds %s to %s', (text, folded) => {
    expect(foldSearchText(text)).toBe(folded);
  });
});

describe('createSearchIndex', () => {
  it.each([
    ['mull', ['Jürgen Müller']],
    ['jurg', ['Jürgen Müller']],
    ['MÜLLER', ['Jürgen Müller']],
    ['strasse', ['Anne-Marie Straße']],
    ['marie', ['Anne-Marie Straße']],
    ['soren', ['Søren Ærø']],
    ['aero', ['Søren Ærø']],
    ['ÆRØ', ['Søren Ærø']],
    ['francois', ['François Œuvre']],
    ['oeuvre', ['François Œuvre']],
    ['lukasz', ['Łukasz Śliwa']],
    ['sliw', ['Łukasz Śliwa']],
    ['xyz', []],
    ['jurg xyz', []],
    ['', []],
  ])('finds %j: %j', (query, found) => {
    expect(index.search(query)).toEqual(found);
  });

  it('wants every typed word, keeps equally good matches in insertion order and cuts at the limit', () => {
    const players = createSearchIndex(
      ['Ann Berg', 'Anna Lind', 'Bo Ann', 'Anne Ek', 'Jon Berg'].map((text, at) => ({ id: `p${at}`, text, value: at })),
    );
    expect(players.search('berg ann')).toEqual([0]);
    expect([...players.search('ann', 10)].sort()).toEqual([0, 1, 2, 3]);
    expect(players.search('berg')).toEqual([0, 4]);
    expect(players.search('berg', 1)).toEqual([0]);
    expect(players.all(2)).toEqual([0, 1]);
    expect(players.size).toBe(5);
  });

  it('gives equal texts in the order they were added', () => {
    const same = createSearchIndex([3, 1, 2].map((value) => ({ id: `p${value}`, text: 'Ann Berg', value })));
    expect(same.search('ber')).toEqual([3, 1, 2]);
  });

  it('takes repeated ids, each entry being its own', () => {
    const twice = createSearchIndex([
      { id: 'a', text: 'Ann', value: 1 },
      { id: 'a', text: 'Ann', value: 2 },
    ]);
    expect(twice.search('ann')).toEqual([1, 2]);
  });
});
