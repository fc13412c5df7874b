import { TreePoint } from './tree-geometry';

/** Corner radius of the lines. */
export const LINE_CORNER_RADIUS = 8;

const point = (x: number, y: number) => `${x} ${y}`;

/** A quarter arc of radius r to (x, y); clockwise when `clockwise`. */
const arc = (r: number, x: number, y: number, clockwise: boolean) => `A ${r} ${r} 0 0 ${clockwise ? 1 : 0} ${point(x, y)}`;

/**
 * The path from `from` to `to` with rounded corners at the vertical midway. A direct line goes all the way; a
 * joining line (one feeder of a pair) ends where it meets the vertical join, and the lower feeder draws only up to
 * the target's height, the upper one the rest.
 */
export function linePath(from: TreePoint, to: TreePoint, direct: boolean): string {
  const dy = to.y - from.y;
  const o = Math.min(LINE_CORNER_RADIUS, Math.abs(dy) / 2);
  if (o < 1) return `M ${point(from.x, from.y)} L ${point(to.x, to.y)}`;
  const sign = to.x >= from.x ? 1 : -1;
  const middle = (from.x + to.x) / 2;
  const down = dy > 0;
  // Turning down while running right is clockwise; running left mirrors every turn.
  const clockwise = sign > 0 ? down : !down;
  const vertical = down ? 1 : -1;
  const start = `M ${point(from.x, from.y)} H ${middle - sign * o} ${arc(o, middle, from.y + vertical * o, clockwise)}`;
  if (direct) {
    return `${start} V ${to.y - vertical * o} ${arc(o, middle + sign * o, to.y, !clockwise)} H ${to.x}`;
  }
  return down ? `${start} V ${to.y} H ${to.x}` : `${start} V ${to.y}`;
}

/** From `from` vertically until the corner radius short of `to`'s height, a quarter arc towards `to`, then across. */
export function elbowPath(from: TreePoint, to: TreePoint): string {
  const r = LINE_CORNER_RADIUS;
  const vertical = to.y >= from.y ? 1 : -1;
  const sign = to.x >= from.x ? 1 : -1;
  // Going up and turning right is clockwise, as is going down and turning left.
  const clockwise = vertical < 0 ? sign > 0 : sign < 0;
  return `M ${point(from.x, from.y)} V ${to.y - vertical * r} ${arc(r, from.x + sign * r, to.y, clockwise)} H ${to.x}`;
}
