import type { Match } from '../../engine';
import { columnHeight, EliminationLayout } from './elimination-layout';
import { EliminationTreeOptions } from './elimination-tree-options';
import { columnBoxTop, TreeBox, TreePoint } from './tree-geometry';

/**
 * Single elimination from left to right. The engine keeps the third-place round second to last and the final last;
 * the final is drawn in the third-place round's column, the third-place match below it. A double elimination's
 * winner bracket passes its grand final as `finalList`, drawn one column further.
 */
export class SingleEliminationLayout extends EliminationLayout {
  readonly levelCount: number;
  readonly totalWidth: number;
  readonly totalHeight: number;
  readonly boxes: readonly TreeBox[];
  /** Drawn at the double elimination's final position. */
  readonly finalMatch: Match | undefined;
  /** Drawn below the final. */
  readonly thirdPlace: Match | undefined;

  constructor(
    private readonly levels: readonly (readonly Match[])[],
    options: EliminationTreeOptions,
    private readonly offsetLeft = 0,
    finalList?: readonly Match[],
  ) {
    super(options);
    const { columnPitch, rowGap, paddingLeftRight, columnGap, thirdPlaceMatch } = options;
    this.levelCount = levels.length <= 1 ? levels.length : levels.length - 1;
    this.finalMatch = finalList?.[0];
    this.thirdPlace = levels.length > 1 && !this.finalMatch && thirdPlaceMatch ? levels[levels.length - 2][0] : undefined;
    this.totalWidth =
      this.levelCount * columnPitch - columnGap + paddingLeftRight + (finalList ? columnPitch + rowGap : 0);
    const first = levels[0]?.length ?? 0;
    const rows = first === 2 && thirdPlaceMatch ? 3 : first;
    this.totalHeight = columnHeight(rows, Math.ceil(first / 2), options);
    this.boxes = this.placeBoxes();
  }

  /** The matches drawn in column `level`: the column of the third-place round shows the final. */
  levelMatches(level: number): readonly Match[] {
    const levels = this.levels;
    if (levels.length > 1 && level === levels.length - 2) return levels[levels.length - 1];
    return levels[level] ?? [];
  }

  getTopLeft(level: number, index: number): TreePoint {
    const { columnPitch, rowPitch, pairGap, paddingLeftRight, paddingTopBottom, labelHeight, labelGap } = this.options;
    return new TreePoint(
      level * columnPitch + this.offsetLeft + paddingLeftRight / 2,
      columnBoxTop(level, index, rowPitch, pairGap) + labelHeight + labelGap + paddingTopBottom / 2,
    );
  }

  /** Where a double elimination's grand final stands: beside and half a row below the winner final. */
  get finalTopLeft(): TreePoint {
    const { columnPitch, rowPitch } = this.options;
    return this.getTopLeft(this.levelCount - 1, 0).translate(columnPitch, rowPitch / 2);
  }

  get finalLeftCenter(): TreePoint {
    return this.finalTopLeft.translate(0, this.options.boxHeight / 2);
  }

  get thirdPlaceTopLeft(): TreePoint {
    return this.getTopLeft(this.levelCount - 1, 0).translate(0, 1.5 * this.options.rowPitch);
  }

  private placeBoxes(): TreeBox[] {
    const boxes: TreeBox[] = [];
    const columns = this.levels.length <= 1 ? this.levels.length : this.levels.length - 1;
    for (let level = 0; level < columns; ++level) {
      this.levelMatches(level).forEach((match, index) => boxes.push(this.box(match, this.getTopLeft(level, index))));
    }
    if (this.finalMatch) boxes.push(this.box(this.finalMatch, this.finalTopLeft));
    else if (this.thirdPlace) boxes.push(this.box(this.thirdPlace, this.thirdPlaceTopLeft));
    return boxes;
  }
}
