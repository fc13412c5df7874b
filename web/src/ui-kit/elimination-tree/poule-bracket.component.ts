import { ChangeDetectionStrategy, Component, computed, input, output } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import type { Match, MatchId } from '../../engine';
import { EliminationTreeBoxComponent } from './elimination-tree-box.component';
import { POULE_BRACKET_OPTIONS, type PouleBox, pouleBracketLayout, type PouleBracketOptions } from './poule-bracket-layout';

/** A poule's matches as boxes of the tree, with the headers of its rounds and the lines between them. */
@Component({
  selector: 'qor-poule-bracket',
  imports: [EliminationTreeBoxComponent, TranslatePipe],
  template: `
    @if (layout(); as layout) {
      <div class="canvas" [style.width.px]="layout.width" [style.height.px]="layout.height">
        <svg class="lines" [attr.width]="layout.width" [attr.height]="layout.height" [attr.viewBox]="'0 0 ' + layout.width + ' ' + layout.height">
          @for (line of layout.linePaths; track $index) {
            <path [attr.d]="line" />
          }
        </svg>
        @for (header of layout.headers; track header.key) {
          <div
            class="header"
            [style.left.px]="header.x"
            [style.top.px]="header.y"
            [style.width.px]="options().boxWidth"
            [style.height.px]="options().headerHeight"
          >
            {{ header.label | translate: header.params ?? {} }}
          </div>
        }
        @for (box of layout.boxes; track box.match._id) {
          <qor-elimination-tree-box
            [matchId]="box.match._id"
            [quickEntry]="quickEntry()"
            [top]="box.y"
            [left]="box.x"
            [width]="options().boxWidth"
            [height]="options().boxHeight"
            [clickable]="box.clickable"
            [mirrored]="false"
            [numberBadge]="box.numberBadge"
            [sourceBadges]="box.sourceBadges"
            (click)="boxClicked(box)"
          />
        }
      </div>
    }
  `,
  styles: `
    :host {
      display: block;
      max-width: 100%;
      overflow: auto;
    }
    .canvas {
      position: relative;
    }
    .lines {
      position: absolute;
      top: 0;
      left: 0;
      fill: none;
      stroke: var(--foreground-fg-elimination-lines);
      stroke-width: 2;
    }
    .header {
      position: absolute;
      display: flex;
      align-items: center;
      justify-content: center;
      border-radius: 6px;
      background: var(--foreground-fg-default);
      color: var(--background-bg-default);
      font-family: var(--font-headline-condensed, var(--font-headline));
      font-size: 15px;
      font-weight: 700;
      white-space: nowrap;
      overflow: hidden;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class PouleBracketComponent {
  /** The poule's rounds in order, each a list of its matches. */
  readonly matches = input.required<readonly (readonly Match[])[]>();
  readonly quickEntry = input(false);
  readonly options = input<PouleBracketOptions>(POULE_BRACKET_OPTIONS);

  readonly matchClicked = output<MatchId>();

  protected readonly layout = computed(() => pouleBracketLayout(this.matches(), this.options()));

  protected boxClicked(box: PouleBox): void {
    if (box.clickable) this.matchClicked.emit(box.match._id);
  }
}
