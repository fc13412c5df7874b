import { describe, expect, it } from 'vitest';

import { saveScreenResult, screenNameError } from './save-screen-rules';

describe('save screen dialog', () => {
  it.each([
    { name: '', error: 'You must enter a value', result: undefined },
    { name: '   ', error: 'You must enter a value', result: undefined },
    { name: '123', error: 'Enter at least one letter', result: undefined },
    { name: 'Lobby', error: null, result: { action: 'new', name: 'Lobby' } },
    { name: 'Hall 2', error: null, result: { action: 'new', name: 'Hall 2' } },
    { name: 'Æble', error: null, result: { action: 'new', name: 'Æble' } },
  ])('a new screen named "$name"', ({ name, error, result }) => {
    expect(screenNameError(name)).toBe(error);
    expect(saveScreenResult('new', name)).toEqual(result);
  });

  it('overrides whatever the name field holds', () => {
    expect(saveScreenResult('override', '')).toEqual({ action: 'override', name: '' });
  });
});
