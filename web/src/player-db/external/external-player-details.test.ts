import { signal } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { BehaviorSubject } from 'rxjs';
import playerDbEnglish from '../../../../assets/i18n/player-db/en.json';

import type { DBPlayer } from '../../data/players/db-player';
import { PlayerDbLoaderService } from '../../data/players/player-db-loader.service';
import { UserSettingsService } from '../../data/user-db/user-settings.service';
import { provideEnglishTranslations } from '../../ui-kit/testing/english-translations';
import { ExternalPlayerDetailsComponent } from './external-player-details.component';

const ORVL = 'playerdb-table_soccer-orvl';
const RECORD: DBPlayer = {
  _id: '1001',
  firstName: 'Mara',
  lastName: '<b>Lindqvist</b>',
  birthYear: 1994,
  categories: ['women'],
  clubMemberships: [{ club: 'TFC Nordhafen', clubCity: 'Nordhafen' }],
  type: 'player',
  source: ORVL,
};

async function box(id: string, { loaded = [ORVL], available = ['local', ORVL] } = {}) {
  TestBed.configureTestingModule({
    providers: [
      provideEnglishTranslations(playerDbEnglish),
      {
        provide: PlayerDbLoaderService,
        useValue: {
          getPlayer: (source: string, wanted: string) => (source === ORVL && wanted === '1001' && loaded.includes(ORVL) ? RECORD : undefined),
          loadedExternalDatabases: new BehaviorSubject(loaded),
        },
      },
      { provide: UserSettingsService, useValue: { availablePlayerDBs: signal(available) } },
    ],
  });
  const fixture = TestBed.createComponent(ExternalPlayerDetailsComponent);
  fixture.componentRef.setInput('playerRef', { source: ORVL, _id: id });
  fixture.componentRef.setInput('headline', `PLAYER_DB-FORM_HEADLINE_REF-${ORVL}`);
  await fixture.whenStable();
  return fixture.nativeElement as HTMLElement;
}

const text = (host: HTMLElement, selector: string) => host.querySelector(selector)?.textContent?.trim();

describe('app-external-player-details', () => {
  it('shows a found record, its names as text, the national id from the record id', async () => {
    const host = await box('1001');
    expect(host.dataset['state']).toBe('found');
    expect(text(host, '.headline')).toBe('ORVL Database');
    expect(text(host, '.name')).toBe('Mara <b>Lindqvist</b>');
    expect(host.querySelector('.name b')).toBeNull();
    expect([text(host, '.birth-year'), text(host, '.national-id'), text(host, '.club'), text(host, '.club-city')]).toEqual(['1994', '1001', 'TFC Nordhafen', 'Nordhafen']);
    expect(host.querySelector('.unlink')).toBeNull();
  });

  it.each([
    { id: '9999', options: {}, state: 'missing', info: 'The federation database has no active entry' },
    { id: '1001', options: { loaded: [] }, state: 'loading', info: undefined },
    { id: '1001', options: { loaded: [], available: ['local'] }, state: 'unavailable', info: 'The federation database is not available for your account' },
  ])('is $state', async ({ id, options, state, info }) => {
    const host = await box(id, options);
    expect(host.dataset['state']).toBe(state);
    expect(host.querySelector('.details .birth-year')).toBeNull();
    if (info) expect(text(host, 'qor-info-box span')).toContain(info);
    else expect(host.querySelector('qor-info-box')).toBeNull();
    if (state === 'missing') expect(text(host, '.national-id')).toBe('9999');
  });
});
