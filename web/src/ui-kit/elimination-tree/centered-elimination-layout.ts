import type { Match } from '../../engine';
import { columnHeight, EliminationLayout } from './elimination-layout';
import { EliminationTreeOptions } from './elimination-tree-options';
import { columnBoxTop, TreeBox, TreePoint } from './tree-geometry';

/** Both halves of the draw grow towards a final in the middle; the second half of every level is mirrored. */
export class CenteredEliminationLayout extends EliminationLayout {
  readonly levelCount: number;
  /** The final's column. */
  readonly middle: number;
  readonly totalWidth: number;
  readonly totalHeight: number;
  readonly boxes: readonly TreeBox[];
  readonly thirdPlace: Match | undefined;
  private readonly padding: number;

  constructor(
    private readonly levels: readonly (readonly Match[])[],
    options: EliminationTreeOptions,
  ) {
    super(options);
    if (levels.length < 3) throw new Error(`A centred tree needs at least 3 levels, not ${levels.length}`);
    const { columnPitch, columnGap, paddingLeftRight, paddingTopBottom, rowPitch, thirdPlaceMatch } = options;
    this.levelCount = levels.length - 1;
    this.middle = this.levelCount - 1;
    const first = levels[0].length;
    this.padding = paddingTopBottom + (first <= 4 ? 3 * rowPitch : 0);
    this.totalWidth = (2 * this.levelCount - 2) * columnPitch - columnGap + paddingLeftRight;
    const rows = first / 2 === 2 && thirdPlaceMatch ? 3 : first / 2;
    this.totalHeight = columnHeight(rows, Math.ceil(first / 4), options, this.padding);
    this.thirdPlace = thirdPlaceMatch ? levels[levels.length - 2][0] : undefined;
    this.boxes = this.placeBoxes();
  }

  /** The matches drawn in `level`: the third-place round's level shows the final. */
  levelMatches(level: number): readonly Match[] {
    const levels = this.levels;
    return level === levels.length - 2 ? levels[levels.length - 1] : (levels[level] ?? []);
  }

  /** Whether box `index` of `level` stands in the mirrored half. */
  isMirrored(level: number, index: number): boolean {
    const count = this.levelMatches(level).length;
    return count > 1 && index >= count / 2;
  }

  getTopLeft(level: number, index: number): TreePoint {
    if (level >= this.levels.length) throw new Error(`Invalid column index ${level}, Max is ${this.levels.length - 1}`);
    const { columnPitch, rowPitch, pairGap, paddingLeftRight, labelHeight, labelGap } = this.options;
    const mirrored = this.isMirrored(level, index);
    const place = mirrored ? index - this.levelMatches(level).length / 2 : index;
    const column = mirrored ? 2 * this.levelCount - level - 1 : level;
    const middle = this.middle;
    const position = column > middle ? column - 2 : column === middle ? column - 0.5 : column;
    const isFinal = column === middle;
    const top = columnBoxTop(isFinal ? middle - 1 : level, place, rowPitch, pairGap) - (isFinal ? 1.2 * rowPitch : 0);
    return new TreePoint(position * columnPitch + paddingLeftRight / 2, top + labelHeight + labelGap + this.padding / 2);
  }

  get thirdPlaceTopLeft(): TreePoint {
    return this.getTopLeft(this.middle, 0).translate(0, 2.5 * this.options.rowPitch);
  }

  private placeBoxes(): TreeBox[] {
    const boxes: TreeBox[] = [];
    for (let level = 0; level < this.levelCount; ++level) {
      this.levelMatches(level).forEach((match, index) =>
        boxes.push(this.box(match, this.getTopLeft(level, index), this.isMirrored(level, index))),
      );
    }
    if (this.thirdPlace) boxes.push(this.box(this.thirdPlace, this.thirdPlaceTopLeft));
    return boxes;
  }
}
