import type { DBPlayer } from '../players/db-player';
import { ORVL } from './finished-tournament';

/** A federation record with a Chinese name and a club. */
export const FEDERATION_RECORD: DBPlayer = {
  _id: '42',
  firstName: 'Mara',
  lastName: 'Lindqvist',
  chineseName: '林',
  categories: ['women'],
  clubMemberships: [{ club: 'TFC Nordhafen' }],
  type: 'player',
  source: ORVL,
};
