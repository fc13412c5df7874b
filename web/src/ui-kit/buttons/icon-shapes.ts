// Small geometry for the kit's own pictures: each shape is the path data of one closed outline.

type Point = readonly [number, number];

const round = (value: number) => Math.round(value * 100) / 100;

export function polygon(points: readonly Point[]): string {
  return `M${points.map(([x, y]) => `${round(x)} ${round(y)}`).join('L')}Z`;
}

export function circle(cx: number, cy: number, r: number): string {
  return `M${cx - r} ${cy}a${r} ${r} 0 1 0 ${2 * r} 0a${r} ${r} 0 1 0 ${-2 * r} 0Z`;
}

export function rect(x: number, y: number, width: number, height: number, radius = 0): string {
  if (radius === 0) return `M${x} ${y}h${width}v${height}h${-width}Z`;
  const r = Math.min(radius, width / 2, height / 2);
  const arc = (dx: number, dy: number) => `a${r} ${r} 0 0 1 ${dx} ${dy}`;
  return (
    `M${x + r} ${y}h${width - 2 * r}${arc(r, r)}v${height - 2 * r}${arc(-r, r)}` +
    `h${-(width - 2 * r)}${arc(-r, -r)}v${-(height - 2 * r)}${arc(r, -r)}Z`
  );
}

/** Points on a circle, starting straight up and going clockwise. */
function onCircle(cx: number, cy: number, r: number, turn: number): Point {
  const angle = turn * 2 * Math.PI;
  return [cx + r * Math.sin(angle), cy - r * Math.cos(angle)];
}

/** A star of `spikes` points; `inner` is the radius of the notches between them. */
export function starPoints(cx: number, cy: number, outer: number, inner: number, spikes = 5): Point[] {
  return Array.from({ length: 2 * spikes }, (_, index) =>
    onCircle(cx, cy, index % 2 === 0 ? outer : inner, index / (2 * spikes)),
  );
}

/** A toothed wheel: each tooth is flat on top, its flanks slightly narrowing. */
export function gearPoints(cx: number, cy: number, outer: number, inner: number, teeth: number): Point[] {
  const pitch = 1 / teeth;
  return Array.from({ length: teeth }, (_, index) => {
    const middle = index * pitch;
    return [
      onCircle(cx, cy, inner, middle - pitch * 0.32),
      onCircle(cx, cy, outer, middle - pitch * 0.2),
      onCircle(cx, cy, outer, middle + pitch * 0.2),
      onCircle(cx, cy, inner, middle + pitch * 0.32),
    ];
  }).flat();
}
