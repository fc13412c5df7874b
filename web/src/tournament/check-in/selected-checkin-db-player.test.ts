import { signal } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { of } from 'rxjs';
import playerDbEnglish from '../../../../assets/i18n/player-db/en.json';

import { AppConfigService } from '../../config/app-config.service';
import type { DBPlayer } from '../../data/players/db-player';
import { LocalDBPlayer } from '../../data/players/local-db-player';
import { PlayerDbLoaderService } from '../../data/players/player-db-loader.service';
import type { PlayerItem } from '../../data/players/player-item';
import type { LocalDatabaseSettings } from '../../data/user-db/user-settings';
import { UserSettingsService } from '../../data/user-db/user-settings.service';
import { provideEnglishTranslations } from '../../ui-kit/testing/english-translations';
import { SelectedCheckInDbPlayerComponent } from './selected-checkin-db-player.component';

const ORVL = 'playerdb-table_soccer-orvl';
const FEDERATION: DBPlayer = { _id: '1001', firstName: 'Mara', lastName: 'Lindqvist', categories: [], nationalLicence: 'A', clubMemberships: [], type: 'player', source: ORVL };
const LINKED: LocalDBPlayer = {
  ...LocalDBPlayer.fromDBPlayer('player-MARA', FEDERATION),
  rating: 3,
  member: true,
  tags: [{ _id: 'tag-1', name: 'junior', color: 'red' }],
};
const UNLINKED: LocalDBPlayer = { ...LocalDBPlayer.withoutRef('player-ANN'), firstName: 'Ann', lastName: 'Lee', member: true };

const item = (record: LocalDBPlayer | DBPlayer): PlayerItem => ({
  _id: record._id,
  firstName: record.firstName ?? '',
  lastName: record.lastName ?? '',
  categories: [],
  type: 'player',
  source: record.source,
});

async function card(selection: PlayerItem, settings: LocalDatabaseSettings, linked: LocalDBPlayer | undefined) {
  const records = [FEDERATION, ...(linked ? [linked] : []), UNLINKED];
  TestBed.configureTestingModule({
    providers: [
      provideEnglishTranslations(playerDbEnglish),
      { provide: UserSettingsService, useValue: { localPlayerDBSettings: signal(settings) } },
      { provide: AppConfigService, useValue: { getOrganizations: () => [] } },
      {
        provide: PlayerDbLoaderService,
        useValue: {
          getPlayer: (source: string, id: string) => records.find((record) => record.source === source && record._id === id),
          getLocalPlayerByRefs: () => linked,
          loadedExternalDatabases: of([ORVL]),
        },
      },
    ],
  });
  const fixture = TestBed.createComponent(SelectedCheckInDbPlayerComponent);
  fixture.componentRef.setInput('selection', selection);
  await fixture.whenStable();
  const host = fixture.nativeElement as HTMLElement;
  const texts = (selector: string) => [...host.querySelectorAll(selector)].map((element) => element.textContent?.trim());
  return {
    rating: host.querySelectorAll('qor-star-rating').length,
    tags: texts('.tag'),
    notLocal: texts('.not-local'),
  };
}

describe('app-selected-checkin-db-player', () => {
  it.each([
    {
      name: 'a federation record with its own player: rating, organisation tag, member tag and own tags',
      selection: item(FEDERATION),
      settings: { usePlayerRating: true, useMemberStatus: true },
      linked: LINKED,
      expected: { rating: 1, tags: ['ORVL - A', 'Member', 'junior'], notLocal: [] },
    },
    {
      name: 'the settings leave out rating and member tag',
      selection: item(LINKED),
      settings: {},
      linked: LINKED,
      expected: { rating: 0, tags: ['ORVL - A', 'junior'], notLocal: [] },
    },
    {
      name: 'an own player without link: no organisation tag',
      selection: item(UNLINKED),
      settings: { useMemberStatus: true },
      linked: LINKED,
      expected: { rating: 0, tags: ['Member'], notLocal: [] },
    },
    {
      name: 'a federation record without an own player: not in the own list, with its organisation tag',
      selection: item(FEDERATION),
      settings: { usePlayerRating: true, useMemberStatus: true },
      linked: undefined,
      expected: { rating: 0, tags: ['ORVL - A'], notLocal: ['Not in your own players'] },
    },
  ])('$name', async ({ selection, settings, linked, expected }) => {
    expect(await card(selection, settings, linked)).toEqual(expected);
  });
});
