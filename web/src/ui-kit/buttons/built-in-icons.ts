import { circle, gearPoints, polygon, rect, starPoints } from './icon-shapes';

/** One outline of a picture; `faded` parts are drawn at a lower opacity. */
export interface IconShape {
  readonly d: string;
  readonly faded?: boolean;
}

/** A picture drawn in the current text colour; holes are cut by the even-odd rule. */
export interface IconPicture {
  readonly width: number;
  readonly height: number;
  readonly shapes: readonly IconShape[];
}

/** The names `qor-icon` draws as its own pictures; every other name is a glyph of the symbol font. */
export const BUILT_IN_ICON_NAMES = [
  'foosball',
  'delete',
  'add-player',
  'settings',
  'rating_star',
  'rating_star_half',
  'skull',
  'play_arrow',
  'elimination',
  'list_view',
  'am-view_default',
  'am-view_noheader',
] as const;

export type BuiltInIconName = (typeof BUILT_IN_ICON_NAMES)[number];

export type IconPictures = Partial<Record<BuiltInIconName, IconPicture>>;

const square = (...paths: string[]): IconPicture => ({ width: 24, height: 24, shapes: paths.map((d) => ({ d })) });

/** One path with holes: the first outline filled, the others cut out of it. */
const withHoles = (outline: string, ...holes: string[]) => [outline, ...holes].join('');

const STAR = starPoints(12, 12.6, 10.5, 4.4);

/** The two layouts of the active-matches page: cards in two columns, with or without the page header. */
function activeMatchesLayout(withHeader: boolean): IconPicture {
  const top = withHeader ? 11 : 2;
  const rows = withHeader ? 3 : 4;
  const rowHeight = withHeader ? 6 : 6.5;
  const gap = (34 - top - rows * rowHeight) / (rows - 1);
  const cards = Array.from({ length: rows }, (_, row) => top + row * (rowHeight + gap)).flatMap((y) => [
    rect(2, y, 18, rowHeight, 1.5),
    rect(22, y, 18, rowHeight, 1.5),
  ]);
  const header = withHeader ? [{ d: rect(2, 2, 38, 6, 1.5), faded: true }] : [];
  return { width: 42, height: 36, shapes: [...header, ...cards.map((d) => ({ d }))] };
}

/** The kit's own pictures, drawn for this application. */
export const BUILT_IN_ICON_PICTURES: IconPictures = {
  // A player figure on its rod, with the ball at its foot.
  foosball: square(
    circle(12, 4, 2.5),
    rect(2, 8, 20, 2, 1),
    polygon([
      [9, 7],
      [15, 7],
      [14.4, 15.5],
      [9.6, 15.5],
    ]),
    polygon([
      [10, 15],
      [14, 15],
      [13, 21],
      [11, 21],
    ]),
    circle(18.5, 20, 2),
  ),
  delete: square(
    polygon([
      [9, 2.5],
      [15, 2.5],
      [16, 3.5],
      [20, 3.5],
      [20, 5.5],
      [4, 5.5],
      [4, 3.5],
      [8, 3.5],
    ]),
    withHoles(rect(5.5, 7, 13, 15, 1.5), rect(8.5, 10, 1.8, 9), rect(13.7, 10, 1.8, 9)),
  ),
  'add-player': square(
    circle(9, 7.5, 4),
    'M1 20c0-3.3 3.6-6 8-6s8 2.7 8 6v1H1Z',
    polygon([
      [19, 7],
      [21, 7],
      [21, 10],
      [24, 10],
      [24, 12],
      [21, 12],
      [21, 15],
      [19, 15],
      [19, 12],
      [16, 12],
      [16, 10],
      [19, 10],
    ]),
  ),
  settings: square(withHoles(polygon(gearPoints(12, 12, 10.5, 7.6, 8)), circle(12, 12, 3.2))),
  rating_star: square(polygon(STAR)),
  // The left half full, the right half faint.
  rating_star_half: {
    width: 24,
    height: 24,
    shapes: [
      { d: polygon([...STAR.slice(5), STAR[0]]) },
      { d: polygon(STAR.slice(0, 6)), faded: true },
    ],
  },
  skull: square(
    withHoles(
      'M12 2C7 2 3.5 5.6 3.5 10.2c0 2.8 1.4 5.2 3.5 6.6V20.5a1 1 0 0 0 1 1h8a1 1 0 0 0 1-1v-3.7' +
        'c2.1-1.4 3.5-3.8 3.5-6.6C20.5 5.6 17 2 12 2Z',
      circle(8.6, 11, 2.2),
      circle(15.4, 11, 2.2),
      polygon([
        [12, 13.6],
        [13.3, 16.2],
        [10.7, 16.2],
      ]),
      rect(9.6, 18.5, 1.2, 3),
      rect(13.2, 18.5, 1.2, 3),
    ),
  ),
  play_arrow: square(
    polygon([
      [8, 5],
      [19, 12],
      [8, 19],
    ]),
  ),
  // Four entries meeting in two matches, then in the final.
  elimination: square(
    rect(2, 4, 6, 2),
    rect(2, 9, 6, 2),
    rect(8, 4, 2, 7),
    rect(10, 6.5, 4, 2),
    rect(2, 14, 6, 2),
    rect(2, 19, 6, 2),
    rect(8, 14, 2, 7),
    rect(10, 16.5, 4, 2),
    rect(14, 6.5, 2, 12),
    rect(16, 11.5, 6, 2),
  ),
  list_view: square(
    ...[5, 10.5, 16].flatMap((y) => [rect(3, y, 3, 3, 0.5), rect(8, y + 0.5, 13, 2, 1)]),
  ),
  'am-view_default': activeMatchesLayout(true),
  'am-view_noheader': activeMatchesLayout(false),
};

export function isBuiltInIconName(name: string): name is BuiltInIconName {
  return (BUILT_IN_ICON_NAMES as readonly string[]).includes(name);
}
