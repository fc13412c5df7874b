import type { DBPlayer } from '../../data/players/db-player';
import { externalPlayerState } from './external-player-state';

const ORVL = 'playerdb-table_soccer-orvl';
const RECORD = { _id: '1001', source: ORVL } as DBPlayer;
const REF = { source: ORVL, _id: '1001' };

describe('the external player box', () => {
  it.each([
    { record: RECORD, loaded: [ORVL], available: [ORVL], kind: 'found' },
    { record: undefined, loaded: [ORVL], available: [ORVL], kind: 'missing' },
    { record: undefined, loaded: [], available: ['local', ORVL], kind: 'loading' },
    { record: undefined, loaded: [], available: ['local'], kind: 'unavailable' },
  ])('is $kind', ({ record, loaded, available, kind }) =>
    expect(externalPlayerState(REF, { record, loaded, available }).kind).toBe(kind),
  );
});
