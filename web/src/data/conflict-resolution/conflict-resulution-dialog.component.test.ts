import { Dialog } from '@angular/cdk/dialog';
import { ApplicationRef } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { EMPTY } from 'rxjs';

import type { TransactionChainError } from '../../engine/records/transaction';
import { provideDialogDefaults } from '../../ui-kit/dialogs/provide-dialog-defaults';
import { provideEnglishTranslations } from '../../ui-kit/testing/english-translations';
import { TournamentProvider } from '../../ui-kit/tournament/tournament-provider';
import { SyncState } from '../sync/sync-state';
import { provideDataForTests, silenceConsole } from '../testing/data-test-providers';
import { storedChain, storedRow } from '../testing/stored-rows';
import { DBService } from '../tournament-store/db.service';
import type { StoredTransaction } from '../tournament-store/stored-transaction';
import { TournamentDbService } from '../tournament-store/tournament-db.service';
import type { ConflictResolutionResult } from './conflict-resolution-result';
import { ConflictResulutionDialogComponent } from './conflict-resulution-dialog.component';

const CUP = 'qor:DialogCup';
const OWN = 'machineOwnAAAAAAAAAAA';

/** 0 to 3, then 4a and 5a live on another machine, and 4b of this machine dropped earlier. */
const forked = (): StoredTransaction[] => [
  ...storedChain(OWN, 'a', 0, 3, undefined, CUP),
  ...storedChain('m2', 'b', 4, 5, 'a3', CUP),
  storedRow(4, `c4@${OWN}~`, 'a3', CUP),
];

let store: TournamentDbService;
let results: (ConflictResolutionResult | undefined)[];
let fullSyncs: string[];

async function openDialog(rows: StoredTransaction[]) {
  await TestBed.inject(DBService).database.tournamentTransactions.bulkPut(rows);
  const error: TransactionChainError = {
    tournamentId: CUP,
    errorDetail: 'DUPLICATE-TRANSACTION-REFERENCE',
    lastValidTransactionNumber: 3,
    lastValidTransactionId: 'a3',
  };
  TestBed.inject(Dialog)
    .open<ConflictResolutionResult>(ConflictResulutionDialogComponent, { data: error, disableClose: true })
    .closed.subscribe((result) => results.push(result));
  await settled();
}

async function settled() {
  for (let round = 0; round < 5; round++) {
    await new Promise((resolve) => setTimeout(resolve, 10));
    await TestBed.inject(ApplicationRef).whenStable();
  }
}

const pane = () => document.querySelector<HTMLElement>('.cdk-overlay-pane')!;
const click = async (selector: string) => {
  pane().querySelector<SVGElement | HTMLElement>(selector)!.dispatchEvent(new MouseEvent('click', { bubbles: true }));
  await settled();
};
const resolveButton = () => pane().querySelector<HTMLButtonElement>('qor-button.resolve button')!;
const liveIds = async () => (await store.getTransactions(CUP)).map((row) => row.internalId);

beforeEach(() => {
  silenceConsole();
  localStorage.setItem('qorsync_machine_id', OWN);
  results = [];
  fullSyncs = [];
  TestBed.configureTestingModule({
    providers: [
      ...provideDataForTests(),
      provideDialogDefaults(),
      provideEnglishTranslations(),
      // No tournament is open while the dialog holds up its load.
      { provide: TournamentProvider, useValue: { tournamentDestroyed$: EMPTY } },
    ],
  });
  store = TestBed.inject(TournamentDbService);
  TestBed.inject(SyncState).triggerFullTournamentSync$.subscribe((id) => fullSyncs.push(id));
});

afterEach(() => {
  TestBed.inject(Dialog).closeAll();
  TestBed.resetTestingModule();
});

describe('app-conflict-resulution-dialog', () => {
  it('draws both branches and resolves nothing before a path is chosen', async () => {
    await openDialog(forked());
    const labels = [...pane().querySelectorAll('.branch-label')].map((label) => label.textContent?.trim());
    expect(labels).toEqual(['Computer 1', 'This Computer']);
    expect(pane().querySelectorAll('circle.deleted')).toHaveLength(1);
    expect(resolveButton().disabled).toBe(true);
  });

  it('restores a dropped branch by resolving to it and drops the live one', async () => {
    await openDialog(forked());
    await click('circle[data-internal-id="c4"]');
    expect(resolveButton().disabled).toBe(false);
    resolveButton().click();
    await settled();

    expect(await liveIds()).toEqual(['a0', 'a1', 'a2', 'a3', 'c4']);
    expect(results).toHaveLength(1);
    expect(results[0]?.action === 'resolved' && results[0].transactions.map((row) => row.internalId)).toEqual([
      'a0',
      'a1',
      'a2',
      'a3',
      'c4',
    ]);
    expect(fullSyncs).toEqual([CUP]);
  });

  it('keeps the chosen path when a transaction arrives at its end', async () => {
    await openDialog(forked());
    await click('circle[data-internal-id="b5"]');
    await store.saveAllTransactionsFromSync([storedRow(6, 'b6@m2', 'b5', CUP)]);
    await settled();
    resolveButton().click();
    await settled();
    expect(await liveIds()).toEqual(['a0', 'a1', 'a2', 'a3', 'b4', 'b5', 'b6']);
  });

  it('does nothing when the chosen rows are gone, and closes on cancel without a change', async () => {
    await openDialog(forked());
    await click('circle[data-internal-id="c4"]');
    await TestBed.inject(DBService).database.tournamentTransactions.clear();
    resolveButton().click();
    await settled();
    expect(results).toEqual([]);
    expect(fullSyncs).toEqual([]);

    pane().querySelector<HTMLElement>('qor-button.cancel button')!.click();
    await settled();
    expect(results).toEqual([{ action: 'cancel' }]);
  });
});
