/** The limits of a split pane's second (right) pane. */
export interface SplitPaneLimits {
  /** Width of the whole pane. */
  readonly total: number;
  readonly gutter: number;
  /** The first pane never gets narrower than this. */
  readonly firstMin: number;
  readonly secondMin: number;
  readonly secondMax: number;
}

/**
 * The second pane's width for a requested one: within its own limits, and narrow enough to leave the first pane its
 * minimum; where both cannot hold, the second pane's minimum wins so it never vanishes.
 */
export function clampSecondPane(requested: number, { total, gutter, firstMin, secondMin, secondMax }: SplitPaneLimits): number {
  const room = total - gutter - firstMin;
  const upper = Math.min(secondMax, room);
  return Math.round(Math.max(secondMin, Math.min(upper, requested)));
}
