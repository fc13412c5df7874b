import type { Match } from '../../engine';
import { EliminationLayout } from './elimination-layout';
import { EliminationTreeOptions } from './elimination-tree-options';
import { TreeBox, TreePoint } from './tree-geometry';

/** Direct play-offs: every placement match of every round in one column, each under its label. */
export class DirectPlayoffsLayout extends EliminationLayout {
  readonly levelCount = 1;
  readonly matches: readonly Match[];
  readonly totalWidth: number;
  readonly totalHeight: number;
  readonly boxes: readonly TreeBox[];
  private readonly pitch: number;

  constructor(rounds: readonly (readonly Match[])[], options: EliminationTreeOptions) {
    super(options);
    const { labelHeight, labelGap, boxHeight, boxWidth, rowGap, paddingLeftRight, paddingTopBottom } = options;
    this.matches = rounds.flat();
    this.pitch = labelHeight + labelGap + boxHeight + rowGap;
    this.totalWidth = boxWidth + paddingLeftRight;
    this.totalHeight = this.matches.length * this.pitch - rowGap + paddingTopBottom;
    this.boxes = this.matches.map((match, index) => this.box(match, this.getTopLeft(0, index)));
  }

  /** Box `index` of the one column. */
  getTopLeft(_level: number, index: number): TreePoint {
    const { paddingLeftRight, paddingTopBottom, labelHeight, labelGap } = this.options;
    return new TreePoint(paddingLeftRight / 2, index * this.pitch + paddingTopBottom / 2 + labelHeight + labelGap);
  }
}
