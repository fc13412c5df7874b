import type { Match } from '../../engine';
import { roundsToBrackets } from '../../engine/helpers/rounds-to-brackets';
import { columnHeight, EliminationLayout } from './elimination-layout';
import { EliminationTreeOptions } from './elimination-tree-options';
import { SingleEliminationLayout } from './single-elimination-layout';
import { TreeBox, TreePoint } from './tree-geometry';

/** A double elimination's rounds as the engine splits them: winner levels (their third-place level empty) and loser levels. */
export function splitDoubleElimination(rounds: readonly (readonly Match[])[]): {
  winnerLevels: (readonly Match[])[];
  loserLevels: (readonly Match[])[];
} {
  // A round is named by its id; a round without matches by its place.
  const keys = rounds.map((round, index) => round[0]?.roundId ?? `#${index}`);
  const byKey = new Map(keys.map((key, index) => [key, rounds[index]]));
  const levels = roundsToBrackets(keys);
  const matchesOf = (key: string | null) => (key === null ? [] : (byKey.get(key) ?? []));
  return { winnerLevels: levels.winnerBracket.map(matchesOf), loserLevels: levels.loserBracket.map(matchesOf) };
}

/** Matches in loser column k as the geometry counts them: 2^(k'/2), k' the even number at or below k. */
export function columnCount(k: number): number {
  return 2 ** ((k % 2 === 0 ? k : k - 1) / 2);
}

/**
 * Double elimination: the loser bracket mirrored to the left of the winner bracket. Loser column 0 is the last
 * loser level, the grand final, which the winner bracket draws as its final; the loser bracket draws columns 1 on,
 * so no column stands empty. Column `levelCount` coincides with the winner bracket's first round.
 */
export class DoubleEliminationLayout extends EliminationLayout {
  /** Loser levels in reverse: column 0 is the grand final. */
  readonly loserColumns: readonly (readonly Match[])[];
  readonly levelCount: number;
  readonly winnerLayout: SingleEliminationLayout;
  readonly loserWidth: number;
  /** Only the loser bracket is shown, read from left to right. */
  readonly inverted: boolean;
  /** Where the winner bracket's first round begins (the initial scroll). */
  readonly baseRoundPosition: number;
  readonly totalWidth: number;
  readonly totalHeight: number;
  readonly boxes: readonly TreeBox[];
  private readonly pairGapOffsets: number[][];

  constructor(rounds: readonly (readonly Match[])[], options: EliminationTreeOptions) {
    super(options);
    const { winnerLevels, loserLevels } = splitDoubleElimination(rounds);
    const { columnPitch, columnGap, paddingLeftRight, rowGap, showLoserBracket, showWinnerBracket } = options;
    this.loserColumns = [...loserLevels].reverse();
    this.levelCount = loserLevels.length;
    const drawnColumns = Math.max(0, this.levelCount - 1);
    this.loserWidth = showLoserBracket && drawnColumns > 0 ? drawnColumns * columnPitch - columnGap + paddingLeftRight : 0;
    const offsetLeft = this.loserWidth > 0 ? this.loserWidth + columnGap - paddingLeftRight : rowGap;
    this.winnerLayout = new SingleEliminationLayout(winnerLevels, options, offsetLeft, this.loserColumns[0]);
    this.totalWidth = this.loserWidth + (showWinnerBracket ? this.winnerLayout.totalWidth : 0);
    this.inverted = showLoserBracket && !showWinnerBracket;
    this.baseRoundPosition = this.inverted ? 0 : this.loserWidth;
    const rows = columnCount(this.levelCount);
    this.totalHeight = columnHeight(rows, Math.ceil(rows / 2), options);
    this.pairGapOffsets = loserPairGapOffsets(loserLevels, options.pairGap);
    this.boxes = [
      ...(showWinnerBracket ? this.winnerLayout.boxes : []),
      ...(showLoserBracket ? this.loserBoxes() : []),
    ];
  }

  /** Loser column `level` (column `levelCount` is the winner bracket's first round). */
  getTopLeft(level: number, index: number): TreePoint {
    const { columnPitch, rowPitch: h, boxHeight, paddingLeftRight, paddingTopBottom, labelHeight, labelGap } = this.options;
    const column = this.inverted ? this.levelCount - level - 1 : level - 1;
    const r = this.levelCount - 1 - level;
    const y =
      index * h +
      columnCount(r) * h +
      h * (columnCount(r + 2) - 1) * index -
      h / 2 +
      Math.ceil(r / 2) * (boxHeight / 2) +
      this.pairGapOffset(r, index);
    return new TreePoint(column * columnPitch + paddingLeftRight / 2, y + labelHeight + labelGap + paddingTopBottom / 2);
  }

  private pairGapOffset(r: number, index: number): number {
    if (r < 0) return Math.floor(index / 2) * this.options.pairGap;
    return this.pairGapOffsets[r]?.[index] ?? 0;
  }

  private loserBoxes(): TreeBox[] {
    const boxes: TreeBox[] = [];
    for (let column = 1; column < this.levelCount; ++column) {
      this.loserColumns[column].forEach((match, index) => boxes.push(this.box(match, this.getTopLeft(column, index))));
    }
    return boxes;
  }
}

/**
 * Per distance from the winner bracket, the pair-gap offset of each box: the first loser level spreads its boxes by
 * the pair gap; a level as long as the one before keeps its offsets, one half as long takes the mean of its feeders'.
 */
function loserPairGapOffsets(loserLevels: readonly (readonly Match[])[], pairGap: number): number[][] {
  const table: number[][] = [];
  loserLevels.forEach((level, r) => {
    const previous = table[r - 1];
    const before = loserLevels[r - 1]?.length;
    table.push(
      level.map((_, index) => {
        if (r === 0) return index * pairGap;
        if (level.length === before) return previous[index];
        if (level.length * 2 === before) return (previous[2 * index] + previous[2 * index + 1]) / 2;
        return 0;
      }),
    );
  });
  return table;
}
