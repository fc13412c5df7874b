import { provideHttpClient } from '@angular/common/http';
import { provideHttpClientTesting } from '@angular/common/http/testing';
import { EnvironmentProviders, inject, InjectionToken, Provider } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { IDBFactory, IDBKeyRange } from 'fake-indexeddb';
import { BehaviorSubject } from 'rxjs';
import { vi } from 'vitest';

import { AppConfigService } from '../../config/app-config.service';
import { AuthenticationService } from '../../identity/authentication.service';
import type { User } from '../../identity/user';
import { WizzardService } from '../../tournament/setup/wizards/wizzard.service';
import { INDEXED_DB } from '../indexed-db';
import { TournamentWizards } from '../tournament/tournament-wizards';

export const TEST_BACKEND_URL = 'http://cloud.test/v1';

const SIGNED_IN_USER = new InjectionToken<BehaviorSubject<Partial<User> | undefined>>('SIGNED_IN_USER');

/**
 * The data services over a fresh in-memory IndexedDB, a scripted HTTP backend,
 * a small configuration and a signed-in user the test sets (`signInForTests`).
 */
export function provideDataForTests(sport = 'table_soccer'): (Provider | EnvironmentProviders)[] {
  return [
    { provide: INDEXED_DB, useValue: { indexedDB: new IDBFactory(), IDBKeyRange } },
    {
      provide: AppConfigService,
      useValue: { getSport: () => sport, getBackendUrl: () => TEST_BACKEND_URL, getAppVersion: () => '3.0.0+1' },
    },
    { provide: SIGNED_IN_USER, useFactory: () => new BehaviorSubject<Partial<User> | undefined>(undefined) },
    { provide: AuthenticationService, useFactory: () => ({ user$: inject(SIGNED_IN_USER) }) },
    // The application's registry, as the application binds it.
    { provide: TournamentWizards, useExisting: WizzardService },
    provideHttpClient(),
    provideHttpClientTesting(),
  ];
}

/** Announces the user as signed in (undefined: signed out), as the sign-in service does after each change. */
export function signInForTests(user: Partial<User> | undefined): void {
  TestBed.inject(SIGNED_IN_USER).next(user);
}

/** Fake timers that leave the scheduling of the in-memory IndexedDB (setImmediate) running. */
export function useFakeClock(): void {
  vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'setInterval', 'clearInterval', 'Date'] });
}

/** Keeps the services' log lines out of the test output; answers what they wrote, one text per line. */
export function silenceConsole(): string[] {
  const written: string[] = [];
  for (const level of ['log', 'info', 'warn', 'error', 'debug'] as const) {
    vi.spyOn(console, level).mockImplementation((...parts: unknown[]) => void written.push(parts.join(' ')));
  }
  return written;
}
