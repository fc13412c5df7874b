import type { Match } from '../../engine';

/** A point of the canvas in pixels. */
export class TreePoint {
  constructor(
    readonly x: number,
    readonly y: number,
  ) {}

  translate(dx: number, dy: number): TreePoint {
    return new TreePoint(this.x + dx, this.y + dy);
  }
}

/** A match box: its top-left corner and match. */
export interface TreeBox {
  readonly position: TreePoint;
  readonly match: Match;
  readonly clickable: boolean;
  /** In the second half of a centred tree, whose results face left. */
  readonly mirrored: boolean;
}

/** A column or box label: a translation key or a literal text. */
export interface TreeLabel {
  readonly name: string;
  readonly position: TreePoint;
  readonly params?: Record<string, unknown>;
}

/** The extra gap of box `index` of `level` that keeps it centred between its feeders across pair gaps. */
export function pairGapOffset(level: number, index: number, pairGap: number): number {
  if (!pairGap) return 0;
  if (level === 0) return Math.floor(index / 2) * pairGap;
  return pairGap * (2 ** (level - 1) * index + 2 ** (level - 2) - 0.5);
}

/** The top of box `index` of `level` for row pitch `pitch`: each box sits centred between its two feeders. */
export function columnBoxTop(level: number, index: number, pitch: number, pairGap: number): number {
  const top = level === 0 ? index * pitch : index * pitch + 2 ** (level - 1) * pitch + pitch * (2 ** level - 1) * index - pitch / 2;
  return top + pairGapOffset(level, index, pairGap);
}
