import type { EnvironmentProviders, Provider } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { vi } from 'vitest';

import type { OrganizationConfig } from '../../config/app-config';
import { AppConfigService } from '../../config/app-config.service';
import { BUILT_IN_ATTACHMENTS, BUILT_IN_SCREEN, BUILT_IN_THEME } from '../../config/display/built-in-display';
import type { QorDisplayConfig } from '../../config/display/qor-display-config';
import { QOR_DISPLAY_CONFIG } from '../../config/startup-tokens';
import { PAGE_RELOAD } from '../../desktop/page-reload';
import { DOCUMENT_DATABASES } from '../user-db/document-databases';
import { REPLICATION_IDENTITY } from '../user-db/replication-identity';
import { UserDBService } from '../user-db/user-db.service';
import { provideDataForTests, TEST_BACKEND_URL } from './data-test-providers';
import { ORVL } from './finished-tournament';
import type { MemoryDocumentServer } from './memory-document-databases';

export const TEST_COUCH_URL = 'http://couch.test';
export { ORVL as ORVL_DB } from './finished-tournament';
export const WEFO_DB = 'playerdb-table_soccer-wefo';

const organisation = (id: string, group: string, playerDatabase: string, playerDatabaseType?: string) =>
  ({ id, group, playerDatabase, ...(playerDatabaseType ? { playerDatabaseType } : {}) }) as OrganizationConfig;

/** Two federations with replicated player databases, one with a database of another kind, one without any. */
export const TEST_ORGANISATIONS: OrganizationConfig[] = [
  organisation('wefo', 'wefo', WEFO_DB),
  organisation('club', 'club', ''),
  organisation('orvl', 'orvl', ORVL, 'couchdb'),
  organisation('vmr', 'vmr', 'playerdb-table_soccer-vmr', 'registration'),
];

export const SHIPPED_DISPLAY_CONFIG: QorDisplayConfig = {
  _id: 'qor-display-config',
  screens: [{ ...BUILT_IN_SCREEN }],
  themes: [{ ...BUILT_IN_THEME }],
  _attachments: { ...BUILT_IN_ATTACHMENTS },
};

/**
 * The user document database and the player databases of one device of the in-memory document server, with the
 * test organisations; the user is signed in with `signInForTests`. The page reload is a mock.
 */
export function provideUserDbForTests(
  server: MemoryDocumentServer,
  sport = 'table_soccer',
): (Provider | EnvironmentProviders)[] {
  return [
    ...provideDataForTests(sport),
    {
      provide: AppConfigService,
      useValue: {
        getSport: () => sport,
        getBackendUrl: () => TEST_BACKEND_URL,
        getCouchDb: () => TEST_COUCH_URL,
        getOrganizations: () => TEST_ORGANISATIONS,
        getSupportedLanguages: () => [{ code: 'en', name: 'English' }],
      },
    },
    { provide: DOCUMENT_DATABASES, useValue: server.device() },
    { provide: REPLICATION_IDENTITY, useValue: { accessToken: () => Promise.resolve('token'), userIdOverride: () => undefined } },
    { provide: QOR_DISPLAY_CONFIG, useValue: SHIPPED_DISPLAY_CONFIG },
    { provide: PAGE_RELOAD, useValue: vi.fn() },
  ];
}

/** Waits until the user database of the last announced user is open and its first reads are done. */
export async function userDbSettled(): Promise<void> {
  await TestBed.inject(UserDBService).whenSwitched();
}
