import { Dialog } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, computed, inject, output, signal } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';

import { TournamentService } from '../../data/tournament/tournament.service';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import type { Transaction } from '../../engine/records/transaction';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { QorDatePipe } from '../../ui-kit/dates/qor-date.pipe';
import { confirmFirst } from './confirm-first';

export const SEARCH_DELAY_MS = 300;

/** The open tournament's transactions with their changes; rewinds the tournament to one of them. */
@Component({
  selector: 'app-tournament-debug-dialog',
  imports: [ButtonComponent, QorDatePipe],
  template: `
    <aside class="list">
      <input #field class="search" type="search" placeholder="search" (input)="typed(field.value)" (change)="commit(field.value)" />
      @for (transaction of shown(); track transaction.number) {
        <button
          type="button"
          class="transaction"
          [class.active]="transaction.number === selected()?.number"
          (click)="selectedNumber.set(transaction.number)"
        >
          <span class="title">[{{ transaction.number }}] {{ transaction.name }}</span>
          <span class="time">{{ transaction.timestamp | qorDate: 'dateTimeSeconds' }}</span>
        </button>
      }
    </aside>
    @if (selected(); as transaction) {
      <section class="details">
        <header>
          <h3>{{ transaction.name }}</h3>
          <qor-button class="reset" size="small" label="reset to here" (click)="resetTo(transaction.number)" />
        </header>
        <ol class="changes">
          @for (change of transaction.changes; track $index) {
            <li>
              <button type="button" (click)="scrollTo($index)">[{{ $index + 1 }}] {{ change.change }}</button>
            </li>
          }
        </ol>
        @for (change of transaction.changes; track $index) {
          <pre [id]="changeId($index)">{{ json(change) }}</pre>
        }
      </section>
    }
  `,
  styles: `
    :host {
      display: flex;
      gap: 12px;
      height: 100%;
      min-height: 0;
      font-size: 13px;
    }

    .list {
      display: flex;
      flex: none;
      flex-direction: column;
      width: 280px;
      overflow: auto;
    }

    .transaction {
      display: flex;
      flex-direction: column;
      padding: 4px 8px;
      border: none;
      background: none;
      color: inherit;
      text-align: left;
      cursor: pointer;
    }

    .transaction.active {
      background: var(--accent-secondary-light, rgba(127, 127, 127, 0.2));
    }

    .time {
      color: var(--foreground-fg-muted);
    }

    .details {
      flex: 1 1 auto;
      min-width: 0;
      overflow: auto;
    }

    header {
      display: flex;
      align-items: center;
      gap: 12px;
    }

    .changes button {
      border: none;
      background: none;
      color: inherit;
      cursor: pointer;
    }

    pre {
      white-space: pre-wrap;
      word-break: break-word;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class TournamentDebugDialogComponent {
  readonly reset = output<void>();

  private readonly tournaments = inject(TournamentService);
  private readonly dialog = inject(Dialog);
  private readonly log = LoggerFactory.get('DebugTransactionsComponent');
  private searchTimer: ReturnType<typeof setTimeout> | undefined;

  private readonly transactions = toSignal(this.tournaments.getTransactions(), { initialValue: [] as Transaction[] });
  private readonly search = signal('');
  protected readonly selectedNumber = signal<number | undefined>(undefined);
  protected readonly shown = computed(() => {
    const text = this.search();
    const all = this.transactions();
    return text === '' ? all : all.filter((transaction) => JSON.stringify(transaction).includes(text));
  });
  protected readonly selected = computed(() =>
    this.transactions().find((transaction) => transaction.number === this.selectedNumber()),
  );

  protected typed(text: string): void {
    clearTimeout(this.searchTimer);
    this.searchTimer = setTimeout(() => this.commit(text), SEARCH_DELAY_MS);
  }

  protected commit(text: string): void {
    clearTimeout(this.searchTimer);
    this.search.set(text);
  }

  protected changeId(index: number): string {
    return `debug-change-${index}`;
  }

  protected json(value: unknown): string {
    return JSON.stringify(value, null, 2);
  }

  protected scrollTo(index: number): void {
    document.getElementById(this.changeId(index))?.scrollIntoView({ behavior: 'smooth' });
  }

  protected async resetTo(number: number): Promise<void> {
    const confirmed = await confirmFirst(
      this.dialog,
      'reset to here',
      `Every transaction after number ${number} is dropped.`,
    );
    if (!confirmed) return;
    this.log.info('Resetting tournament to version', number);
    try {
      this.reset.emit();
      await this.tournaments.resetTournamentToVersion(number);
    } catch (error: unknown) {
      this.log.error('Could not reset the tournament', error);
    }
  }
}
