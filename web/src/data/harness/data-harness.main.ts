// The entry of the "data-harness" build configuration only: the product's
// start-up with a bare page that hands the data services to a browser test
// or benchmark on `window.dataHarness`. The product build never includes it.
import { ChangeDetectionStrategy, Component, inject, type Injector } from '@angular/core';

import { startApplication } from '../../app/start-application';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { AuthenticationService } from '../../identity/authentication.service';
import { LogStorageService } from '../app-log/log-storage.service';
import { startPersistentLog } from '../app-log/start-persistent-log';
import { AppStateService } from '../clock/app-state.service';
import { OnlineStateService } from '../clock/online-state.service';
import { TimeSyncService } from '../clock/time-sync.service';
import { ExternalPlayerDbService } from '../players/external-player-db.service';
import { LocalPlayerDbService } from '../players/local-player-db.service';
import { PlayerDbLoaderService } from '../players/player-db-loader.service';
import { PlayerEntryMapper } from '../players/player-entry-mapper';
import { TagManager } from '../players/tag-manager';
import { UnknownPlayersService } from '../players/unknown-players.service';
import { RouterStateService } from '../router-state/router-state.service';
import { TabMasterElectionService } from '../tabs/tab-master-election.service';
import { FullSyncService } from '../sync/full-sync.service';
import { startSynchronisation } from '../sync/start-synchronisation';
import { SyncState } from '../sync/sync-state';
import { SyncService } from '../sync/sync.service';
import { DBService } from '../tournament-store/db.service';
import { TournamentDbService } from '../tournament-store/tournament-db.service';
import { TournamentLoaderService } from '../tournament/tournament-loader.service';
import { TournamentService } from '../tournament/tournament.service';
import { DOCUMENT_DATABASES } from '../user-db/document-databases';
import { UserDBService } from '../user-db/user-db.service';
import { UserSettingsService } from '../user-db/user-settings.service';

function dataServices(injector: Injector) {
  return {
    loggerFactory: LoggerFactory,
    appState: injector.get(AppStateService),
    onlineState: injector.get(OnlineStateService),
    timeSync: injector.get(TimeSyncService),
    databases: injector.get(DBService),
    tournamentDb: injector.get(TournamentDbService),
    logStorage: injector.get(LogStorageService),
    tabElection: injector.get(TabMasterElectionService),
    routerState: injector.get(RouterStateService),
    syncState: injector.get(SyncState),
    syncService: injector.get(SyncService),
    fullSyncService: injector.get(FullSyncService),
    // Sign-in as the product does it: the synchronisation follows its user.
    authentication: injector.get(AuthenticationService),
    // The user's document database and the player databases, following the signed-in user.
    userDb: injector.get(UserDBService),
    userSettings: injector.get(UserSettingsService),
    externalPlayerDb: injector.get(ExternalPlayerDbService),
    localPlayerDb: injector.get(LocalPlayerDbService),
    playerDbLoader: injector.get(PlayerDbLoaderService),
    tagManager: injector.get(TagManager),
    unknownPlayers: injector.get(UnknownPlayersService),
    playerEntryMapper: PlayerEntryMapper,
    // The open tournament and the loader that builds tournaments from the store.
    tournamentService: injector.get(TournamentService),
    tournamentLoader: injector.get(TournamentLoaderService),
    // Opens a document database by name, so a test can look at revisions the services settle.
    documentDatabases: injector.get(DOCUMENT_DATABASES),
  };
}

export type DataHarness = ReturnType<typeof dataServices>;

declare global {
  interface Window {
    dataHarness?: DataHarness;
  }
}

@Component({
  selector: 'data-harness-root',
  template: '<p id="data-harness-state">ready</p>',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
class DataHarnessComponent {
  constructor() {
    inject(PlayerDbLoaderService);
    startPersistentLog();
    startSynchronisation();
  }
}

void startApplication(DataHarnessComponent).then((application) => {
  if (application) window.dataHarness = dataServices(application.injector);
});
