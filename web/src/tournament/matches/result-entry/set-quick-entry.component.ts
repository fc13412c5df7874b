import { ChangeDetectionStrategy, Component, computed, input, output } from '@angular/core';

import type { SetScore } from '../../../engine';
import { SlimeyItem, SlimeySelectorComponent } from '../../../ui-kit/forms/slimey-selector.component';
import { SetConfiguration } from './set-input';

/** Who won a quick-entry set. */
export type QuickChoice = 'left' | 'draw' | 'right';

const QUICK_SETS: Record<QuickChoice, SetScore> = { left: [1, 0], draw: [1, 1], right: [0, 1] };

/** The choice a set shows: none while nothing is scored, else the side with more, or draw when level. */
export function quickChoiceOf(set: SetScore): QuickChoice | null {
  const [left, right] = [set[0] ?? 0, set[1] ?? 0];
  if (left === 0 && right === 0) return null;
  if (left === right) return 'draw';
  return left > right ? 'left' : 'right';
}

/** One set entered by its winner only: the left names, draw (or a disabled "vs"), the right names. */
@Component({
  selector: 'app-set-quick-entry',
  imports: [SlimeySelectorComponent],
  template: `<qor-slimey-selector [items]="items()" [value]="choice()" (valueChanged)="choose($event)" />`,
  styles: `
    :host {
      display: block;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class SetQuickEntryComponent {
  readonly set = input.required<SetScore>();
  readonly config = input.required<SetConfiguration>();
  /** The names of the left and the right side. */
  readonly entries = input.required<readonly [string, string]>();
  readonly pointsChanged = output<SetScore>();

  protected readonly items = computed<SlimeyItem<QuickChoice>[]>(() => {
    const [left, right] = this.entries();
    const draw = this.config().draw;
    return [
      { value: 'left', label: left },
      { value: 'draw', label: draw ? 'COMMON-DRAW' : 'COMMON-VS', disabled: !draw },
      { value: 'right', label: right },
    ];
  });
  protected readonly choice = computed(() => quickChoiceOf(this.set()));

  protected choose(choice: QuickChoice | null): void {
    // The selector tells null when the set shows no choice; that is no pick.
    if (choice) this.pointsChanged.emit(QUICK_SETS[choice]);
  }
}
