import { beforeAll, describe, expect, it } from 'vitest';

import { loadEngine } from '../../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../../engine/testing/engine-load-timeout';
import { participantsOf, registrationGroups } from './registration-reply';

const team = (fields: Record<string, unknown> = {}) => ({ _id: 'reg-1', type: 'team', name: 'Kickers', ...fields });

describe('registration-service replies', () => {
  beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

  it.each([
    ['no list', { teams: [] }],
    ['more than 5,000', Array.from({ length: 5_001 }, (_, at) => team({ _id: `r${at}` }))],
    ['an empty id', [team({ _id: '' })]],
    ['an id of 129 characters', [team({ _id: 'x'.repeat(129) })]],
    ['an id with a line break', [team({ _id: 'a\nb' })]],
    ['the no-partner id', [team({ _id: '<qor-no-partner>' })]],
    ['a numeric id', [team({ _id: 7 })]],
    ['another type', [team({ type: 'club' })]],
    ['a blank name', [team({ name: '  ' })]],
    ['a name of 201 characters', [team({ name: 'x'.repeat(201) })]],
    ['a flag that is text', [team({ hasExternalPlayers: 'yes' })]],
    ['a participant that is no object', ['reg-1']],
  ])('refuses a reply with %s', (_, reply) => {
    expect(() => participantsOf(reply)).toThrow('Malformed reply');
  });

  it('groups the participants: without players from outside, then with; teams named, players split', () => {
    const participants = participantsOf([
      team({ _id: 'a', hasExternalPlayers: false }),
      { _id: 'b', type: 'player', name: 'Berger, Jonas', hasExternalPlayers: true },
      team({ _id: 'c' }),
    ]);
    expect(registrationGroups(participants)).toEqual([
      {
        name: 'companies',
        entries: [
          { _id: 'a', name: 'Kickers', type: 'team_name', reference: [{ _id: 'a', database: 'vmr' }] },
          { _id: 'c', name: 'Kickers', type: 'team_name', reference: [{ _id: 'c', database: 'vmr' }] },
        ],
      },
      { name: 'mixed', entries: [{ _id: 'b', type: 'player', categories: [], firstName: 'Jonas', lastName: 'Berger', reference: [{ _id: 'b', database: 'vmr' }] }] },
    ]);
    expect(participantsOf([])).toEqual([]);
  });
});
