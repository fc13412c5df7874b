import { storedLayout, storeLayout } from './active-matches-layout';

describe('storedLayout', () => {
  it.each([
    { stored: 'noheader', expected: 'noheader' },
    { stored: 'default', expected: 'default' },
    { stored: 'garbage', expected: 'default' },
    { stored: null, expected: 'default' },
  ])('a stored $stored opens $expected', ({ stored, expected }) => {
    const storage = { getItem: (key: string) => (key === 'qor-active-matches-view-T1' ? stored : null) };
    expect(storedLayout(storage, 'T1')).toBe(expected);
  });

  it('is stored per tournament', () => {
    const items = new Map<string, string>();
    const storage = { getItem: (key: string) => items.get(key) ?? null, setItem: (key: string, value: string) => void items.set(key, value) };
    storeLayout(storage, 'T1', 'noheader');
    expect([storedLayout(storage, 'T1'), storedLayout(storage, 'T2')]).toEqual(['noheader', 'default']);
  });
});
