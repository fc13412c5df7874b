import { ChangeDetectionStrategy, Component, input } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import type { Match } from '../../../engine';
import { AppEntryNameComponent } from '../../entry-name/entry-name.component';

/** One match of the preview: its sides' names, a bye's empty side, and "vs" while both sides are known. */
@Component({
  selector: 'app-elimination-tree-box-preview',
  imports: [AppEntryNameComponent, TranslatePipe],
  template: `
    <div class="sides">
      @for (side of sides(); track $index) {
        <div class="side">
          @if (side) {
            <app-entry-name [entryId]="side" [vertical]="true" [interactive]="false" />
          } @else if (match().state === 'bye') {
            <span class="bye">{{ 'COMMON-BYE' | translate }}</span>
          }
        </div>
      }
    </div>
    @if (match().state === 'open') {
      <div class="vs">{{ 'COMMON-VS' | translate }}</div>
    }
  `,
  styles: `
    :host {
      position: absolute;
      display: flex;
      box-sizing: border-box;
      border-radius: 8px;
      background: var(--background-bg-card, #fff);
      box-shadow: 0 1px 3px rgb(0 0 0 / 20%);
      overflow: hidden;
    }
    .sides {
      display: flex;
      flex: 1;
      flex-direction: column;
      justify-content: space-around;
      min-width: 0;
      padding: 8px 12px;
    }
    .side {
      min-height: 17px;
    }
    .bye {
      opacity: 0.6;
    }
    .vs {
      display: flex;
      align-items: center;
      padding: 0 12px;
      border-left: 1px solid var(--foreground-fg-lines);
      font-weight: 700;
    }
  `,
  host: {
    '[style.top.px]': 'top()',
    '[style.left.px]': 'left()',
    '[style.width.px]': 'width()',
    '[style.height.px]': 'height()',
  },
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class EliminationTreeBoxPreviewComponent {
  readonly match = input.required<Match>();
  readonly top = input(0);
  readonly left = input(0);
  readonly width = input(0);
  readonly height = input(0);

  /** Two sides, a bye's missing one empty. */
  protected sides() {
    const entries = this.match().entries;
    return entries.length === 1 ? [entries[0], null] : entries;
  }
}
