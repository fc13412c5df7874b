import { ChangeDetectionStrategy, Component, computed, inject, input } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { TranslateService } from '@ngx-translate/core';

import type { DisplayWidget } from '../../../config/display/qor-display-config';
import type { TournamentId } from '../../../engine';
import { LoggerFactory } from '../../../engine/logging/logger-factory';
import { browserLanguages, negotiateLocale } from '../../../ui-kit/dates/negotiate-locale';
import { followQuery } from '../../../ui-kit/tournament/follow-query';
import { TournamentProvider } from '../../../ui-kit/tournament/tournament-provider';
import { resolveWidgetOptions } from '../resolve-widget-options';
import { selectableColor } from '../theme-colors';
import type { WidgetControlValues } from '../widget-definition';
import { REGISTRATION_LIST_WIDGET } from '../widget-definitions';
import { letterBlocks } from './letter-blocks';
import { type DisciplineRegistrations, type RegisteredEntry, registrationsByDiscipline } from './registration-entries';

/** Who is registered: by name in letter blocks, or numbered per discipline in the order they came. */
@Component({
  selector: 'display-app-registration-list',
  template: `
    <div class="list" [style.column-count]="options()['columnCount']">
      @if (byName()) {
        @for (block of blocks(); track block.letter) {
          <div class="block">
            @if (block.letter) {
              <div class="letter">{{ block.letter }}</div>
            }
            @for (entry of block.items; track entry.id) {
              <div class="name" [class]="entry.colorClass">{{ entry.name }}</div>
            }
          </div>
        }
      } @else {
        @for (discipline of numbered(); track discipline.disciplineId) {
          <div class="block">
            @if (numbered().length > 1) {
              <div class="discipline">{{ discipline.name }}</div>
            }
            @for (entry of discipline.entries; track entry.id) {
              <div class="name" [class]="entry.colorClass">
                <span class="number">{{ entry.number }}</span> {{ entry.name }}
              </div>
            }
          </div>
        }
      }
    </div>
  `,
  styles: `
    :host {
      display: block;
      height: 100%;
      overflow: hidden;
    }

    .list {
      column-gap: 1.5em;
    }

    .block {
      break-inside: avoid-column;
    }

    .letter,
    .discipline {
      color: var(--color-external-headline);
      font-family: var(--font-headline);
      font-weight: 700;
    }

    .name {
      overflow: hidden;
      white-space: nowrap;
      text-overflow: ellipsis;
    }

    .number {
      color: var(--color-external-disabled-text);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: {
    '[style.font-size.px]': 'options()["fontSize"]',
    '[style.line-height.px]': 'options()["rowHeight"]',
    '[style.color]': 'color()',
  },
})
export class RegistrationListComponent {
  readonly config = input.required<DisplayWidget>();
  readonly displayWidgetControlValues = input<WidgetControlValues>();

  private readonly provider = inject(TournamentProvider);
  private readonly translate = inject(TranslateService);
  private readonly log = LoggerFactory.get('RegistrationList');

  protected readonly options = computed(
    () => resolveWidgetOptions(REGISTRATION_LIST_WIDGET, this.config(), this.displayWidgetControlValues()).options,
  );
  private readonly sort = computed(() => {
    const [by, order] = String(this.options()['sort'] || 'byName:asc').split(':');
    return { by, descending: order === 'desc' };
  });
  protected readonly byName = computed(() => this.sort().by === 'byName');
  protected readonly color = computed(() => selectableColor(this.options()['textColor']));

  private readonly tournamentId = toSignal(this.provider.currentTournamentId$, { initialValue: '' as TournamentId });
  private readonly registrations = followQuery<TournamentId, DisciplineRegistrations[]>(
    () => this.tournamentId() || undefined,
    (id) => registrationsByDiscipline(this.provider, id),
    [],
    this.log,
  );
  private readonly collator = computed(
    () => new Intl.Collator(negotiateLocale(this.translate.currentLang(), browserLanguages())),
  );

  /** Every entry once, by name; one block per first letter unless the letters are turned off. */
  protected readonly blocks = computed(() => {
    const unique = new Map<string, RegisteredEntry>();
    for (const discipline of this.registrations()) for (const entry of discipline.entries) unique.set(entry.id, entry);
    const { descending } = this.sort();
    const compare = this.collator().compare;
    const sorted = letterBlocks([...unique.values()], (entry) => entry.name, (a, b) => (descending ? compare(b, a) : compare(a, b)));
    if (this.options()['groupByLetter'] !== false) return sorted;
    return [{ letter: '', items: sorted.flatMap((block) => block.items) }];
  });

  /** Each discipline's entries numbered in the order they came; the newest first when descending. */
  protected readonly numbered = computed(() =>
    this.registrations().map((discipline) => {
      const entries = discipline.entries.map((entry, index) => ({ ...entry, number: index + 1 }));
      return { ...discipline, entries: this.sort().descending ? entries.reverse() : entries };
    }),
  );
}
