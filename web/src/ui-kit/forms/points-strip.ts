/** The width of one point cell. */
export const CELL_WIDTH = 32;
// Room the strip leaves in its host for the two arrow buttons.
const ARROWS_WIDTH = 72;
/** Values beyond the usual maximum, so a score can exceed it. */
export const EXTRA_POINTS = 50;

/** How many whole cells fit beside the arrows. */
export function visibleLimit(hostWidth: number): number {
  return Math.max(0, Math.floor((hostWidth - ARROWS_WIDTH) / CELL_WIDTH));
}

/** The cell a value stands in, counted from the left. */
export function cellIndex(value: number, max: number, reverse: boolean): number {
  return reverse ? max + EXTRA_POINTS - value : value;
}

/** The scroll position that brings a value into view at the start, within the scroll range. */
export function startOffset(value: number, max: number, limit: number, reverse: boolean, range: number): number {
  const visibleMaximum = Math.min(limit, max);
  const offset = reverse ? cellIndex(value, max, true) * CELL_WIDTH : (value - visibleMaximum) * CELL_WIDTH;
  return Math.min(Math.max(0, offset), Math.max(0, range));
}
