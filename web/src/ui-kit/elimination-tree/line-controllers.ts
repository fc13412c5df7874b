import { CenteredEliminationLayout } from './centered-elimination-layout';
import { columnCount, DoubleEliminationLayout } from './double-elimination-layout';
import { EliminationLayout } from './elimination-layout';
import { elbowPath, linePath } from './line-paths';
import { SingleEliminationLayout } from './single-elimination-layout';
import { TreePoint } from './tree-geometry';

/** The connecting lines of a tree, one path each, for one picture of the layout's size. */
export interface LineController {
  readonly paths: readonly string[];
}

/** Both feeders of a pair joined at the target: each runs to the vertical join. */
function joinPair(paths: string[], upper: TreePoint, lower: TreePoint, target: TreePoint): void {
  paths.push(linePath(upper, target, false), linePath(lower, target, false));
}

/** The feeders of every pair of boxes in `level` joined at box i / 2 of the next level. */
function joinLevel(paths: string[], layout: EliminationLayout, level: number, boxes: number): void {
  for (let index = 0; index + 1 < boxes; index += 2) {
    joinPair(
      paths,
      layout.getRightCenter(level, index),
      layout.getRightCenter(level, index + 1),
      layout.getLeftCenter(level + 1, index / 2),
    );
  }
}

/** Single elimination: every pair joined at its successor; a grand final beside the winner final. */
export class EliminationLineController implements LineController {
  readonly paths: readonly string[];

  constructor(layout: SingleEliminationLayout) {
    const paths: string[] = [];
    for (let level = 0; level + 1 < layout.levelCount; ++level) {
      joinLevel(paths, layout, level, layout.levelMatches(level).length);
    }
    if (layout.finalMatch) {
      paths.push(linePath(layout.getRightCenter(layout.levelCount - 1, 0), layout.finalLeftCenter, true));
    }
    this.paths = paths;
  }
}

/** The centred tree: pairs joined as in a single elimination, then both semi-finals bent into the final. */
export class CenteredLineController implements LineController {
  readonly paths: readonly string[];

  constructor(layout: CenteredEliminationLayout) {
    const paths: string[] = [];
    const semiFinals = layout.levelCount - 2;
    // Boxes paint over the lines, so a mirrored pair uses the same points.
    for (let level = 0; level < semiFinals; ++level) joinLevel(paths, layout, level, layout.levelMatches(level).length);
    const final = layout.middle;
    paths.push(
      elbowPath(layout.getBottomCenter(semiFinals, 0), layout.getLeftCenter(final, 0)),
      elbowPath(layout.getBottomCenter(semiFinals, 1), layout.getRightCenter(final, 0)),
    );
    this.paths = paths;
  }
}

/**
 * Double elimination: the winner bracket's lines and, right to left, the loser bracket's: into an odd column one
 * direct line per box, into an even column the boxes of the column before joined in pairs.
 */
export class DoubleEliminationLineController implements LineController {
  readonly paths: readonly string[];

  constructor(layout: DoubleEliminationLayout) {
    const { showLoserBracket, showWinnerBracket } = layout.options;
    const paths: string[] = showWinnerBracket ? [...new EliminationLineController(layout.winnerLayout).paths] : [];
    if (showLoserBracket) {
      // The feeders stand on the side of the winner bracket, so each line starts at the feeder's inner edge.
      const from = (column: number, index: number) =>
        layout.inverted ? layout.getRightCenter(column, index) : layout.getLeftCenter(column, index);
      const to = (column: number, index: number) =>
        layout.inverted ? layout.getLeftCenter(column, index) : layout.getRightCenter(column, index);
      const last = showWinnerBracket ? layout.levelCount - 1 : layout.levelCount - 2;
      for (let column = last; column >= 1; --column) {
        if (column % 2 === 1) {
          for (let index = 0; index < columnCount(column); ++index) {
            paths.push(linePath(from(column + 1, index), to(column, index), true));
          }
        } else {
          for (let index = 0; index + 1 < columnCount(column + 1); index += 2) {
            joinPair(paths, from(column + 1, index), from(column + 1, index + 1), to(column, index / 2));
          }
        }
      }
    }
    this.paths = paths;
  }
}
