import {
  ChangeDetectionStrategy,
  Component,
  computed,
  DestroyRef,
  inject,
  input,
  OnChanges,
  signal,
  SimpleChanges,
} from '@angular/core';
import { Subscription } from 'rxjs';

import type { DisciplineId, Entry, Match } from '../../engine';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { EntryNameAlign, EntryNameId } from '../tournament/entry-name-component';
import { EntryNameService } from '../tournament/entry-name.service';
import { NamedEntry } from '../tournament/named-entry';

interface PrintedName {
  readonly text: string;
  readonly colorClass: string;
}

/** The colour an entry shows in public: "highlight-font-<colour>", glowing when asked; none unless public. */
export function colorClassOf(entry: Entry | null | undefined): string | undefined {
  if (!entry?.colorPublic || !entry.color) return undefined;
  return `highlight-font-${entry.color}${entry.colorGlow ? ' highlight-glow' : ''}`;
}

function printedNames(entry: NamedEntry): PrintedName[] {
  const own = colorClassOf(entry.data);
  if (entry.data?.type === 'team') {
    return entry.names
      .map((text, index) => ({ text, colorClass: own ?? colorClassOf(entry.players?.[index]) ?? '' }))
      .filter((name) => name.text !== '');
  }
  return [{ text: entry.names[0] || '??', colorClass: own ?? '' }];
}

/**
 * A display window's entry name: the names of the entries (a team's members, a drawn team's players) separated by
 * " / ", or stacked when vertical, in each entry's public colour. Names never react to the pointer.
 */
@Component({
  selector: 'qor-entry-name',
  template: `@for (name of names(); track $index) {@if (!$first && !vertical()) {<span class="separator"> / </span>}<span
        class="entry-name"
        [class]="name.colorClass"
        >{{ name.text }}</span
      >}`,
  styles: `
    :host {
      display: inline;
      pointer-events: none;
    }

    :host(.vertical) {
      display: flex;
      flex-direction: column;
      min-width: 0;
    }

    :host(.right) {
      text-align: right;
    }

    :host(.vertical.right) {
      align-items: flex-end;
    }

    .entry-name {
      overflow: hidden;
      text-overflow: ellipsis;
      white-space: nowrap;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[class.vertical]': 'vertical()', '[class.right]': "align() === 'right'" },
})
export class DisplayEntryNameComponent implements OnChanges {
  readonly entryId = input.required<EntryNameId>();
  readonly vertical = input(false);
  readonly align = input<EntryNameAlign>('left');
  // Accepted as every entry-name component takes them; a display window does not use them.
  readonly entryFeeEnabled = input(false);
  readonly disciplineId = input<DisciplineId>();
  readonly match = input<Match>();

  private readonly entryNames = inject(EntryNameService);
  private readonly log = LoggerFactory.get('EntryName');
  // Followed from the inputs' changes rather than an effect: a tree or a list holds hundreds of names.
  private readonly entries = signal<NamedEntry[]>([]);
  private following: Subscription | undefined;
  protected readonly names = computed(() => this.entries().flatMap(printedNames));

  constructor() {
    inject(DestroyRef).onDestroy(() => this.following?.unsubscribe());
  }

  ngOnChanges(changes: SimpleChanges): void {
    const ids = changes['entryId'];
    if (!ids || (!ids.firstChange && sameIds(ids.previousValue, ids.currentValue))) return;
    this.following?.unsubscribe();
    this.following = this.entryNames.getEntriesFromIds(this.entryId()).subscribe({
      next: (entries) => this.entries.set(entries),
      error: (error: unknown) => this.log.error('Names cannot be followed:', error),
    });
  }
}

/** The same ids, also when given anew as another list. */
function sameIds(a: EntryNameId, b: EntryNameId): boolean {
  if (typeof a === 'string' || typeof b === 'string') return a === b;
  return a.length === b.length && a.every((id, index) => id === b[index]);
}
