import { Dialog } from '@angular/cdk/dialog';
import { CdkDragDrop, CdkDropList } from '@angular/cdk/drag-drop';
import { ApplicationRef, getDebugNode } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { TranslateService } from '@ngx-translate/core';

import tableSoccerFile from '../../../../assets/app-configurations/table_soccer/qor-app-config.json';
import type { QorAppConfig } from '../../../config/app-config';
import { BUILD_INFO } from '../../../config/build-info';
import { STAGE_OPTION_RULES } from '../../../config/stage-option-rules';
import { QOR_APP_CONFIG, QOR_BUILD_INFO } from '../../../config/startup-tokens';
import type { StandingsConfig } from '../../../engine';
import { loadEngine } from '../../../engine/engine-module-loader';
import { listAllColumns } from '../../../engine/helpers/standings-columns';
import { engineStageOptionRules } from '../../../engine/helpers/stage-option-rules';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../../engine/testing/engine-load-timeout';
import { provideDialogDefaults } from '../../../ui-kit/dialogs/provide-dialog-defaults';
import {
  BareTournament,
  bareTournament,
  namedPlayers,
  providePresentationOf,
  StartedGroup,
  startGroup,
} from '../../../ui-kit/testing/bare-tournament';
import { provideEnglishTranslations } from '../../../ui-kit/testing/english-translations';
import { TournamentManagerAccess } from '../../tournament-manager-access';
import { openStandingsSettingsDialog } from './standings-settings-dialog.component';

const CONFIG: StandingsConfig = {
  columns: [
    { _id: 'points', sort: true, visible: true },
    { _id: 'matches', sort: false, visible: true },
    { _id: 'bh1', sort: true, visible: false },
  ],
  direction: 'rtl',
  hidePaused: false,
  hideRemoved: true,
};

describe('app-standings-setting-dialog', () => {
  let tournament: BareTournament;
  let swiss: StartedGroup;

  beforeAll(async () => {
    await loadEngine();
    tournament = await bareTournament('qor:DialogCup0001');
    swiss = await startGroup(tournament, 'Singles', 'swiss', namedPlayers('P', 4), { numRoundsPlanned: 3 }, CONFIG);
  }, ENGINE_LOAD_TIMEOUT_MS);

  afterAll(() => tournament.destroy());
  const stageOptions = () => tournament.persistence.reader.stageById(swiss.stageId).options;
  afterEach(() => TestBed.inject(Dialog).closeAll());

  /** The names of the transactions cut since the last call. */
  let logged = 0;
  function newTransactions(): (string | undefined)[] {
    tournament.persistence.createTransaction();
    const log = tournament.persistence.changeHandler.getTransactionLog();
    const names = log.slice(logged).map((transaction) => transaction.name);
    logged = log.length;
    return names;
  }

  async function openDialog() {
    TestBed.configureTestingModule({
      providers: [
        provideDialogDefaults(),
        provideEnglishTranslations(),
        ...providePresentationOf(tournament),
        { provide: TournamentManagerAccess, useValue: { manager: tournament.manager } },
        { provide: QOR_APP_CONFIG, useValue: tableSoccerFile as QorAppConfig },
        { provide: QOR_BUILD_INFO, useValue: BUILD_INFO },
        { provide: STAGE_OPTION_RULES, useValue: engineStageOptionRules },
      ],
    });
    newTransactions();
    const ref = openStandingsSettingsDialog(TestBed.inject(Dialog), swiss.stageId);
    const closed: unknown[] = [];
    ref.closed.subscribe((result) => closed.push(result ?? 'closed'));
    const app = TestBed.inject(ApplicationRef);
    const stable = async () => {
      app.tick();
      await app.whenStable();
    };
    await stable();
    const pane = document.querySelector<HTMLElement>('.cdk-overlay-pane') as HTMLElement;
    const translate = TestBed.inject(TranslateService);
    const label = (id: string) => translate.instant(`STANDINGS-LONG_${id}`) as string;
    const rows = () =>
      [...pane.querySelectorAll('tr.column-row')].map((row) => [
        row.querySelector('qor-select .shown')?.textContent?.trim(),
        row.querySelector<HTMLInputElement>('qor-checkbox.visible input')?.checked,
        row.querySelector<HTMLInputElement>('qor-checkbox.sort input')?.checked,
      ]);
    const click = async (selector: string, index = 0) => {
      pane.querySelectorAll<HTMLElement>(selector)[index].click();
      await stable();
    };
    return { ref, pane, closed, stable, label, rows, click };
  }

  it('opens with the stage columns, each select offering only the columns no other row holds', async () => {
    const { pane, label, rows, click, stable } = await openDialog();
    expect(pane.style.width).toBe('1120px');
    expect(pane.style.height).toBe('95vh');
    expect(pane.querySelector('h2')?.textContent?.trim()).toBe('Standings');
    expect(rows()).toEqual([
      [label('points'), true, true],
      [label('matches'), true, false],
      [label('bh1'), false, true],
    ]);
    await click('qor-select.column button.trigger');
    const options = [...document.querySelectorAll('[role=option]')];
    const disabled = options.filter((option) => option.getAttribute('aria-disabled') === 'true');
    expect(disabled.map((option) => option.querySelector('.title')?.textContent?.trim())).toEqual([label('bh1'), label('matches')]);
    expect(options.length).toBe(listAllColumns('swiss', stageOptions(), []).length);
    document.querySelector<HTMLElement>('[role=listbox]')?.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape' }));
    await stable();
  });

  it('adds, deletes, drags and resets rows, and saves them in one transaction', async () => {
    const { label, rows, click, closed, pane, stable } = await openDialog();
    await click('qor-button.add');
    // The first column of the catalogue that no row holds.
    expect(rows().at(-1)).toEqual([label('rank'), true, false]);
    await click('qor-icon-button.delete', 0);
    expect(rows().map((row) => row[0])).toEqual([label('matches'), label('bh1'), label('rank')]);

    droppedOn(pane.querySelector('tbody.cdk-drop-list') as HTMLElement, 2, 0);
    await stable();
    expect(rows().map((row) => row[0])).toEqual([label('rank'), label('matches'), label('bh1')]);

    await click('qor-button.reset');
    expect(rows()).toEqual([
      [label('points'), true, true],
      [label('bh1'), true, true],
      [label('bh2'), false, true],
      [label('matches'), true, false],
    ]);
    await click('qor-icon-button.delete', 3);
    await click('qor-button.save');
    await vi.waitFor(() => expect(closed).toEqual(['closed']));
    expect(newTransactions()).toEqual(['UPDATE_STANDINGS_CONFIG']);
    expect(tournament.persistence.reader.standingsConfigByStage(swiss.stageId).columns.map((column) => column._id)).toEqual([
      'points',
      'bh1',
      'bh2',
    ]);
  });

  it('keeps the last row and adds nothing once every column is used', async () => {
    const { rows, click, pane } = await openDialog();
    while (rows().length > 1) await click('qor-icon-button.delete', 0);
    await click('qor-icon-button.delete', 0);
    expect(rows()).toHaveLength(1);
    expect(pane.querySelector('qor-icon-button.delete')?.classList.contains('disabled')).toBe(true);

    const all = listAllColumns('swiss', stageOptions(), []).length;
    while (!pane.querySelector('qor-button.add')?.classList.contains('disabled')) await click('qor-button.add');
    expect(rows()).toHaveLength(all);
    await click('qor-button.add');
    expect(rows()).toHaveLength(all);
  });

  it('writes nothing on Cancel', async () => {
    const before = tournament.persistence.reader.standingsConfigByStage(swiss.stageId);
    const { click, closed } = await openDialog();
    await click('qor-button.add');
    await click('qor-button.cancel');
    expect(closed).toEqual(['closed']);
    expect(newTransactions()).toEqual([]);
    expect(tournament.persistence.reader.standingsConfigByStage(swiss.stageId)).toEqual(before);
  });
});

/** A row dropped by the pointer, as the drop list reports it. */
function droppedOn(list: HTMLElement, previousIndex: number, currentIndex: number): void {
  const dropList = getDebugNode(list)?.injector.get(CdkDropList) as CdkDropList;
  dropList.dropped.emit({
    previousIndex,
    currentIndex,
    item: dropList.getSortedItems()[previousIndex],
    container: dropList,
    previousContainer: dropList,
    isPointerOverContainer: true,
    distance: { x: 0, y: 0 },
    dropPoint: { x: 0, y: 0 },
    event: new MouseEvent('mouseup'),
  } as CdkDragDrop<unknown>);
}
