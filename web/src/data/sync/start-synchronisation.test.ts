import { Location } from '@angular/common';
import { TestBed } from '@angular/core/testing';
import { BehaviorSubject, type Observable } from 'rxjs';

import { AppConfigService } from '../../config/app-config.service';
import { AuthenticationService } from '../../identity/authentication.service';
import type { User } from '../../identity/user';
import { APP_ENVIRONMENT } from '../app-environment';
import { startSynchronisation } from './start-synchronisation';
import type { SyncIdentity } from './sync-identity';
import { SyncService } from './sync.service';

const user = { _id: 'member-7' } as User;

/** Starts as the window would, and answers what the sync service was started with, if at all. */
function start({ path = '/list', syncEnabled = true, disableSync = false, overriden = false } = {}) {
  const started: (SyncIdentity | undefined)[][] = [];
  TestBed.configureTestingModule({
    providers: [
      { provide: AppConfigService, useValue: { getFeatureFlags: () => ({ syncEnabled }) } },
      { provide: APP_ENVIRONMENT, useValue: { production: true, disableSync } },
      { provide: Location, useValue: { path: () => path } },
      {
        provide: AuthenticationService,
        useValue: { user$: new BehaviorSubject<User | undefined>(user), userIdOverriden: () => overriden },
      },
      {
        provide: SyncService,
        useValue: {
          start: (identities: Observable<SyncIdentity | undefined>) => {
            const seen: (SyncIdentity | undefined)[] = [];
            identities.subscribe((identity) => seen.push(identity));
            started.push(seen);
          },
        },
      },
    ],
  });
  TestBed.runInInjectionContext(startSynchronisation);
  return started;
}

afterEach(() => TestBed.resetTestingModule());

describe('startSynchronisation', () => {
  it.each([
    { what: 'off in the configuration', options: { syncEnabled: false } },
    { what: 'switched off in the build', options: { disableSync: true } },
    { what: 'in a display window', options: { path: '/display' } },
    { what: 'in a remote display window', options: { path: '/display/tvx/qor:Cup?screen=1' } },
  ])('starts nothing $what', ({ options }) => {
    expect(start(options)).toEqual([]);
  });

  it.each([
    { overriden: false, identity: { userId: 'member-7' } },
    { overriden: true, identity: { userId: 'member-7', userIdOverride: 'member-7' } },
  ])('follows the signed-in user, with the id acted for while overridden: $overriden', ({ overriden, identity }) => {
    expect(start({ overriden })).toEqual([[identity]]);
  });
});
