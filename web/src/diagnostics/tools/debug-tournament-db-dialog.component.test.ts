import { TestBed } from '@angular/core/testing';
import { Subject } from 'rxjs';

import { TournamentService } from '../../data/tournament/tournament.service';
import type { InternalStoreCollection } from '../../engine/records/debug-views';
import { provideEnglishTranslations } from '../../ui-kit/testing/english-translations';
import { DebugTournamentDbDialogComponent } from './debug-tournament-db-dialog.component';

const STORE: InternalStoreCollection[] = [
  {
    name: 'matches',
    recordNumberField: '$recordNumber',
    records: [
      { _id: 'm1', $recordNumber: 1, order: '10', state: 'open', result: { sets: [[7, 3]] } },
      { _id: 'm2', $recordNumber: 2, order: '2', state: null },
    ],
  },
  { name: 'rounds', recordNumberField: '$recordNumber', records: [{ _id: 'r1', $recordNumber: 1, name: 'Round 1' }] },
];

async function browser() {
  TestBed.configureTestingModule({
    providers: [
      provideEnglishTranslations(),
      {
        provide: TournamentService,
        useValue: { getInternalStore: () => STORE, streams: { transactionStream: () => new Subject() } },
      },
    ],
  });
  const fixture = TestBed.createComponent(DebugTournamentDbDialogComponent);
  await fixture.whenStable();
  const element = fixture.nativeElement as HTMLElement;
  const texts = (selector: string) => Array.from(element.querySelectorAll(selector)).map((cell) => cell.textContent?.trim());
  const click = async (selector: string, index = 0) => {
    element.querySelectorAll<HTMLElement>(selector)[index].click();
    await fixture.whenStable();
  };
  return { fixture, element, texts, click };
}

afterEach(() => {
  TestBed.resetTestingModule();
  localStorage.clear();
});

describe('app-debug-tournament-db-dialog', () => {
  it('shows the first collection with its columns and cells, dimming missing and null ones', async () => {
    const { element, texts } = await browser();
    expect(texts('.collection')).toEqual(['matches2', 'rounds1']);
    expect(texts('th')).toEqual(['_id', '$recordNumber', 'order', 'result', 'state']);
    expect(texts('tbody tr:nth-child(2) td')).toEqual(['m2', '2', '2', '—', 'null']);
    expect(element.querySelectorAll('td.dim')).toHaveLength(2);
    expect(texts('.row-count')).toEqual(['2 / 2']);
  });

  it('sorts texts with numbers in them numerically, then descending, then not at all', async () => {
    const { texts, click } = await browser();
    const orders = () => texts('tbody td:nth-child(3)');
    await click('th[data-column="order"]');
    expect(orders()).toEqual(['2', '10']);
    await click('th[data-column="order"]');
    expect(orders()).toEqual(['10', '2']);
    await click('th[data-column="order"]');
    expect(orders()).toEqual(['10', '2']);
  });

  it('keeps a hidden column of a collection for the next opening, and forgets it after Reset', async () => {
    const first = await browser();
    await first.click('.picker-toggle');
    const boxes = first.element.querySelectorAll<HTMLInputElement>('.picker-panel input');
    boxes[3].click();
    await first.fixture.whenStable();
    expect(first.texts('th')).toEqual(['_id', '$recordNumber', 'order', 'state']);
    expect(JSON.parse(localStorage.getItem('debug-db-columns:matches') ?? '[]')).toEqual(['_id', '$recordNumber', 'order', 'state']);
    TestBed.resetTestingModule();

    const second = await browser();
    expect(second.texts('th')).toEqual(['_id', '$recordNumber', 'order', 'state']);
    expect(second.texts('.picker-toggle')).toEqual(['Columns (4/5)']);
    await second.click('.picker-toggle');
    await second.click('.picker-panel .reset');
    expect(second.texts('th')).toHaveLength(5);
    expect(localStorage.getItem('debug-db-columns:matches')).toBeNull();
  });
});
