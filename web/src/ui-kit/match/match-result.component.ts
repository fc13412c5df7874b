import { ChangeDetectionStrategy, Component, computed, input } from '@angular/core';

import { matchPoints } from '../../engine/helpers/match-points';
import { EncounterResult } from '../../engine/records/match';

/** The score box of a match: its two match points, the winning side marked by a triangle pointing outwards. */
@Component({
  selector: 'qor-match-result',
  template: `
    <div class="box">
      <span class="points">{{ shown()[0] }}</span>
      <span class="separator">:</span>
      <span class="points">{{ shown()[1] }}</span>
    </div>
  `,
  styles: `
    :host {
      display: flex;
      justify-content: center;
      padding: 0 16px;
    }

    .box {
      position: relative;
      display: flex;
      align-items: center;
      justify-content: center;
      gap: 4px;
      box-sizing: border-box;
      width: 61px;
      height: 32px;
      border-radius: 4px;
      background: var(--background-bg-on-cards);
      font-family: var(--font-headline);
      font-size: 14px;
    }

    :host(.left) .box {
      border-top-left-radius: 0;
      border-bottom-left-radius: 0;
    }

    :host(.right) .box {
      border-top-right-radius: 0;
      border-bottom-right-radius: 0;
    }

    :host(.left) .box::before,
    :host(.right) .box::after {
      content: '';
      position: absolute;
      top: 0;
      border: 16px solid transparent;
    }

    :host(.left) .box::before {
      right: 100%;
      border-left-width: 0;
      border-right-color: var(--background-bg-on-cards);
    }

    :host(.right) .box::after {
      left: 100%;
      border-right-width: 0;
      border-left-color: var(--background-bg-on-cards);
    }
  `,
  host: {
    '[class.left]': 'winner() === "left" || winner() === "draw"',
    '[class.right]': 'winner() === "right" || winner() === "draw"',
    '[class.draw]': 'winner() === "draw"',
  },
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class MatchResultComponent {
  readonly encounters = input<readonly EncounterResult[]>([]);

  private readonly points = computed(() => matchPoints(this.encounters()));

  protected readonly shown = computed(() => {
    const [left, right] = this.points() ?? [null, null];
    return [left ?? '-', right ?? '-'];
  });

  protected readonly winner = computed(() => {
    const [left, right] = this.points() ?? [null, null];
    if (left === null || right === null) return undefined;
    if (left === right) return 'draw';
    return left > right ? 'left' : 'right';
  });
}
