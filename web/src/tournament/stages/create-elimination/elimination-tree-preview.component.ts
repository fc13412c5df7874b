import { ChangeDetectionStrategy, Component, computed, input } from '@angular/core';

import type { Match } from '../../../engine';
import { LoggerFactory } from '../../../engine/logging/logger-factory';
import { DoubleEliminationLayout } from '../../../ui-kit/elimination-tree/double-elimination-layout';
import { EliminationTreeOptions } from '../../../ui-kit/elimination-tree/elimination-tree-options';
import { buildEliminationTree, emptyEliminationTree } from '../../../ui-kit/elimination-tree/elimination-tree-view';
import { EliminationTreeBoxPreviewComponent } from './elimination-tree-box-preview.component';

/** The tree the current settings would make, drawn from unstored matches; nothing in it is clickable. */
@Component({
  selector: 'app-elimination-tree-preview',
  imports: [EliminationTreeBoxPreviewComponent],
  template: `
    <div class="canvas" [style.width.px]="view().layout.totalWidth" [style.height.px]="view().layout.totalHeight" [style.margin-left.px]="-shift()">
      <svg class="lines" [attr.width]="view().layout.totalWidth" [attr.height]="view().layout.totalHeight">
        @for (line of view().lines; track $index) {
          <path [attr.d]="line" />
        }
      </svg>
      @for (box of view().layout.boxes; track box.match._id) {
        <app-elimination-tree-box-preview
          [match]="box.match"
          [top]="box.position.y"
          [left]="box.position.x"
          [width]="options().boxWidth"
          [height]="options().boxHeight"
        />
      }
    </div>
  `,
  styles: `
    :host {
      display: block;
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
      stroke: var(--foreground-fg-lines);
      stroke-width: 2;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class EliminationTreePreviewComponent {
  readonly matches = input.required<readonly (readonly Match[])[]>();
  readonly options = input.required<EliminationTreeOptions>();

  private readonly log = LoggerFactory.get('EliminationTreePreview');

  protected readonly view = computed(() => {
    try {
      return buildEliminationTree(this.matches(), this.options());
    } catch (error) {
      this.log.error('The preview fits no tree:', error);
      return emptyEliminationTree(this.options());
    }
  });
  /** A double elimination opens at the winner bracket's first round. */
  protected readonly shift = computed(() => {
    const layout = this.view().layout;
    return layout instanceof DoubleEliminationLayout ? layout.baseRoundPosition - layout.options.boxWidth / 2 : 0;
  });
}
