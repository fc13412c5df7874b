import { ChangeDetectionStrategy, Component, computed, input, output } from '@angular/core';

import type { SetScore } from '../../../engine';
import { SlimeyPointsSelectorComponent } from '../../../ui-kit/forms/slimey-points-selector.component';
import { pickedSet, SetConfiguration, SetSide, setText } from './set-input';

/** One set typed as points: a picker per side, the set between them; a pick fills the other side where it can. */
@Component({
  selector: 'app-set-points-input',
  imports: [SlimeyPointsSelectorComponent],
  template: `
    <qor-slimey-points-selector
      class="left"
      [max]="max()"
      [points]="set()[0]"
      [morePossible]="true"
      (pointsChanged)="pick(0, $event)"
    />
    <span class="score">{{ text() }}</span>
    <qor-slimey-points-selector
      class="right"
      [max]="max()"
      [points]="set()[1]"
      [morePossible]="true"
      [reverse]="true"
      (pointsChanged)="pick(1, $event)"
    />
  `,
  styles: `
    :host {
      display: flex;
      align-items: center;
      gap: 12px;
    }
    qor-slimey-points-selector {
      flex: 1 1 0;
      min-width: 0;
    }
    .score {
      flex: 0 0 72px;
      text-align: center;
      font-weight: 500;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class SetPointsInputComponent {
  readonly set = input.required<SetScore>();
  readonly config = input.required<SetConfiguration>();
  readonly pointsChanged = output<SetScore>();

  protected readonly max = computed(() => (this.config().quickEntry ? 1 : this.config().numPoints));
  protected readonly text = computed(() => setText(this.set()));

  protected pick(side: SetSide, points: number): void {
    this.pointsChanged.emit(pickedSet(this.set(), side, points, this.config()));
  }
}
