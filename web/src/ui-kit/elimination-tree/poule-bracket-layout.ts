import type { Match } from '../../engine';
import { LINE_CORNER_RADIUS, linePath } from './line-paths';
import { TreePoint } from './tree-geometry';
import { sideHasEntry } from './tree-match-state';

/** The fixed geometry of a poule's bracket; the header labels are translation keys. */
export interface PouleBracketOptions {
  readonly boxWidth: number;
  readonly boxHeight: number;
  readonly rowGap: number;
  readonly columnGap: number;
  readonly sectionGap: number;
  readonly paddingTopBottom: number;
  readonly paddingLeftRight: number;
  readonly headerGap: number;
  readonly headerHeight: number;
  readonly clickEnabled: boolean;
}

export const POULE_BRACKET_OPTIONS: PouleBracketOptions = {
  boxWidth: 248,
  boxHeight: 94,
  rowGap: 16,
  columnGap: 81,
  sectionGap: 40,
  paddingTopBottom: 10,
  paddingLeftRight: 96,
  headerGap: 12,
  headerHeight: 32,
  clickEnabled: true,
};

export interface PouleBox {
  readonly match: Match;
  readonly x: number;
  readonly y: number;
  readonly clickable: boolean;
  readonly numberBadge?: string;
  readonly sourceBadges?: readonly [string, string];
}

export interface PouleHeader {
  readonly key: string;
  readonly label: string;
  readonly params?: Record<string, unknown>;
  readonly x: number;
  readonly y: number;
}

export interface PouleBracketLayout {
  readonly boxes: readonly PouleBox[];
  readonly headers: readonly PouleHeader[];
  readonly linePaths: readonly string[];
  readonly width: number;
  readonly height: number;
}

const bothSides = (match: Match) => sideHasEntry(match.entries[0]) && sideHasEntry(match.entries[1]);

/** Out to `turnX` from `from`, down with rounded corners, and back in to `to`. */
function bracketPath(from: { x: number; y: number }, to: { x: number; y: number }, turnX: number): string {
  const r = LINE_CORNER_RADIUS;
  return (
    `M ${from.x} ${from.y} H ${turnX + r} A ${r} ${r} 0 0 0 ${turnX} ${from.y + r} ` +
    `V ${to.y - r} A ${r} ${r} 0 0 0 ${turnX + r} ${to.y} H ${to.x}`
  );
}

/**
 * The bracket of a poule of three or four entries: round 1's two matches on the left, the winners' match beside
 * them, below the losers' match (four entries) and the barrage. Undefined until the rounds are all there.
 */
export function pouleBracketLayout(
  rounds: readonly (readonly Match[])[],
  options: PouleBracketOptions = POULE_BRACKET_OPTIONS,
): PouleBracketLayout | undefined {
  if (rounds.length < 3 || rounds[0].length < 2 || rounds[1].length < 2 || rounds[2].length < 1) return undefined;
  const { boxWidth, boxHeight, rowGap, columnGap, sectionGap, paddingTopBottom, paddingLeftRight, headerGap, headerHeight } =
    options;
  const [first, second] = rounds[0];
  const [winners, losers] = rounds[1];
  const barrage = rounds[2][0];
  const threeEntries = losers.entries.filter(sideHasEntry).length < 2;

  const x1 = paddingLeftRight;
  const x2 = paddingLeftRight + boxWidth + columnGap;
  const y0 = paddingTopBottom;
  const yA = y0 + headerHeight + headerGap;
  const yB = yA + boxHeight + rowGap;
  const yW = yA + (boxHeight + rowGap) / 2;
  const yS = yB + boxHeight + sectionGap;
  const yL = yS + headerHeight + headerGap;
  const width = 2 * paddingLeftRight + 2 * boxWidth + columnGap;
  const height = yL + boxHeight + paddingTopBottom;

  const box = (match: Match, x: number, y: number, badges: Partial<Pick<PouleBox, 'numberBadge' | 'sourceBadges'>> = {}): PouleBox => ({
    match,
    x,
    y,
    clickable: options.clickEnabled && bothSides(match),
    ...badges,
  });
  const boxes = threeEntries
    ? [
        box(first, x1, yA, { numberBadge: '1' }),
        box(second, x1, yB, { numberBadge: '2' }),
        box(winners, x2, yW, { numberBadge: '3' }),
        box(barrage, x2, yL, { sourceBadges: ['L3', bothSides(first) ? 'L1' : 'L2'] }),
      ]
    : [
        box(first, x1, yA, { numberBadge: '1' }),
        box(second, x1, yB, { numberBadge: '2' }),
        box(winners, x2, yW, { sourceBadges: ['W1', 'W2'] }),
        box(losers, x1, yL, { sourceBadges: ['L1', 'L2'] }),
        box(barrage, x2, yL, { sourceBadges: ['WL', 'LW'] }),
      ];

  const header = (key: string, label: string, x: number, y: number, params?: Record<string, unknown>): PouleHeader => ({
    key,
    label,
    x,
    y,
    ...(params ? { params } : {}),
  });
  const headers = [
    header('round-1', 'POULE_ROUND', x1, y0, { index: 1 }),
    threeEntries ? header('round-2', 'POULE_ROUND', x2, y0, { index: 2 }) : header('winners', 'POULE_ROUND_WINNERS', x2, y0),
    header('barrage', 'POULE_BARRAGE', x2, yS),
    ...(threeEntries ? [] : [header('losers', 'POULE_ROUND_LOSERS', x1, yS)]),
  ];

  const middle = boxHeight / 2;
  const winnersLeft = new TreePoint(x2, yW + middle);
  const linePaths = [
    linePath(new TreePoint(x1 + boxWidth, yA + middle), winnersLeft, false),
    linePath(new TreePoint(x1 + boxWidth, yB + middle), winnersLeft, false),
  ];
  if (!threeEntries) {
    const outer = (paddingLeftRight * 2) / 3;
    linePaths.push(
      bracketPath({ x: x1, y: yA + middle }, { x: x1, y: yB + middle }, outer),
      bracketPath({ x: outer, y: yW + middle }, { x: x1, y: yL + middle }, paddingLeftRight / 3),
      `M ${x1 + boxWidth} ${yL + middle} H ${x2}`,
    );
  }
  return { boxes, headers, linePaths, width, height };
}
