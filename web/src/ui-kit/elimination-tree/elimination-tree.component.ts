import {
  afterRenderEffect,
  ChangeDetectionStrategy,
  Component,
  computed,
  ElementRef,
  input,
  output,
  viewChild,
} from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import type { Match, MatchId } from '../../engine';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { DoubleEliminationLayout } from './double-elimination-layout';
import { EliminationTreeBoxComponent } from './elimination-tree-box.component';
import { EliminationTreeOptions } from './elimination-tree-options';
import { buildEliminationTree, emptyEliminationTree, EliminationTreeView } from './elimination-tree-view';
import { TreeBox } from './tree-geometry';

/**
 * The matches of one knock-out group as boxes on a canvas, with the lines in one picture behind them and the round
 * labels above the columns. The layout is rebuilt when an input changes; each box follows its own match.
 */
@Component({
  selector: 'qor-elimination-tree',
  imports: [EliminationTreeBoxComponent, TranslatePipe],
  template: `
    <div
      #outer
      class="outer"
      [class.fixed]="fixed()"
      [style.width.px]="fixed() ? eliminationWidth() : null"
      [style.height.px]="fixed() ? eliminationHeight() : null"
    >
      <div class="canvas" [style.width.px]="eliminationWidth()" [style.height.px]="eliminationHeight()">
        <svg
          class="lines"
          [attr.width]="eliminationWidth()"
          [attr.height]="eliminationHeight()"
          [attr.viewBox]="'0 0 ' + eliminationWidth() + ' ' + eliminationHeight()"
        >
          @for (line of view().lines; track $index) {
            <path [attr.d]="line" />
          }
        </svg>
        @for (label of view().labels; track $index) {
          <div
            class="label"
            [style.left.px]="label.position.x"
            [style.top.px]="label.position.y"
            [style.width.px]="options().boxWidth"
            [style.height.px]="options().labelHeight"
          >
            {{ label.name | translate: label.params ?? {} }}
          </div>
        }
        @for (box of view().layout.boxes; track box.match._id) {
          <qor-elimination-tree-box
            [matchId]="box.match._id"
            [quickEntry]="quickEntry()"
            [top]="box.position.y"
            [left]="box.position.x"
            [width]="options().boxWidth"
            [height]="options().boxHeight"
            [clickable]="box.clickable"
            [mirrored]="box.mirrored"
            [showUnannouncedCourts]="options().showUnannouncedCourts"
            (click)="boxClicked($event, box)"
          />
        }
      </div>
    </div>
  `,
  styles: `
    :host {
      display: block;
      max-width: 100%;
    }

    .outer {
      overflow-x: auto;
      overflow-y: hidden;
    }

    .outer.fixed {
      overflow: hidden;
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

    .label {
      position: absolute;
      overflow: hidden;
      font-family: var(--font-headline);
      font-size: 18px;
      font-weight: 700;
      white-space: nowrap;
      text-overflow: ellipsis;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class EliminationTreeComponent {
  /** The group's rounds in order, each a list of its matches. */
  readonly matches = input.required<readonly (readonly Match[])[]>();
  readonly quickEntry = input(false);
  readonly options = input.required<EliminationTreeOptions>();

  readonly matchClicked = output<MatchId>();

  private readonly log = LoggerFactory.get('EliminationTree');
  private readonly outer = viewChild.required<ElementRef<HTMLElement>>('outer');
  private scrolledToBaseRound = false;

  protected readonly view = computed<EliminationTreeView>(() => {
    const options = this.options();
    try {
      return buildEliminationTree(this.matches(), options);
    } catch (error) {
      this.log.error('The matches fit no tree:', error);
      return emptyEliminationTree(options);
    }
  });
  /** The layout of the current matches. */
  readonly controller = computed(() => this.view().layout);
  readonly eliminationWidth = computed(() => this.controller().totalWidth);
  readonly eliminationHeight = computed(() => this.controller().totalHeight);
  protected readonly fixed = computed(() => !!this.options().fixedWidth);

  constructor() {
    // A double elimination opens at the winner bracket's first round.
    afterRenderEffect(() => {
      const layout = this.controller();
      if (this.scrolledToBaseRound || this.fixed() || !(layout instanceof DoubleEliminationLayout)) return;
      if (layout.boxes.length === 0) return;
      this.scrolledToBaseRound = true;
      const left = layout.baseRoundPosition - layout.options.boxWidth / 2;
      this.outer().nativeElement.scrollTo({ left, behavior: 'instant' });
    });
  }

  protected boxClicked(event: Event, box: TreeBox): void {
    event.stopPropagation();
    if (box.clickable) this.matchClicked.emit(box.match._id);
  }
}
