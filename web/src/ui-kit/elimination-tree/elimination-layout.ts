import type { Match } from '../../engine';
import { EliminationTreeOptions } from './elimination-tree-options';
import { TreeBox, TreePoint } from './tree-geometry';
import { treeBoxClickable } from './tree-match-state';

/** Positions of one tree: its size, its boxes and the points the lines and labels start from. */
export abstract class EliminationLayout {
  abstract readonly totalWidth: number;
  abstract readonly totalHeight: number;
  /** The number of columns the tree draws. */
  abstract readonly levelCount: number;
  abstract readonly boxes: readonly TreeBox[];

  protected constructor(readonly options: EliminationTreeOptions) {}

  /** The top-left corner of box `index` of `level`. */
  abstract getTopLeft(level: number, index: number): TreePoint;

  getRightCenter(level: number, index: number): TreePoint {
    return this.getTopLeft(level, index).translate(this.options.boxWidth, this.options.boxHeight / 2);
  }

  getLeftCenter(level: number, index: number): TreePoint {
    return this.getTopLeft(level, index).translate(0, this.options.boxHeight / 2);
  }

  getBottomCenter(level: number, index: number): TreePoint {
    return this.getTopLeft(level, index).translate(this.options.boxWidth / 2, this.options.boxHeight);
  }

  getTopCenter(level: number, index: number): TreePoint {
    return this.getTopLeft(level, index).translate(this.options.boxWidth / 2, 0);
  }

  protected box(match: Match, position: TreePoint, mirrored = false): TreeBox {
    return { position, match, clickable: treeBoxClickable(match, this.options.clickEnabled), mirrored };
  }
}

/** The height of `rows` rows of boxes with a pair gap after every `perPair` of them, the labels and the padding. */
export function columnHeight(rows: number, pairs: number, options: EliminationTreeOptions, padding = options.paddingTopBottom): number {
  const { rowGap, pairGap, labelGap, labelHeight } = options;
  return rows * options.rowPitch - rowGap + Math.max(0, pairs - 1) * pairGap + labelGap + labelHeight + padding;
}
