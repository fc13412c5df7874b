/** The fields a caller gives; the required ones are sizes, the others take their defaults. */
export interface EliminationTreeOptionsRecord {
  /** Size of a match box in pixels. */
  boxWidth: number;
  boxHeight: number;
  /** Vertical gap between two boxes of a column. */
  rowGap: number;
  /** Horizontal gap between two columns. */
  columnGap: number;
  /** Total padding; half of each lies on either side. */
  paddingTopBottom: number;
  paddingLeftRight: number;
  /** Extra vertical gap after every pair of first-round boxes. */
  pairGap?: number;
  /** Gap between a label and the boxes below it. */
  labelGap?: number;
  labelHeight?: number;
  centered?: boolean;
  showLoserBracket?: boolean;
  showWinnerBracket?: boolean;
  showLabels?: boolean;
  /** Column labels at the top edge (y 0). */
  labelTopPosition?: boolean;
  /** The tree element takes exactly the canvas size and does not scroll. */
  fixedWidth?: boolean;
  doubleElimination?: boolean;
  directPlayoffs?: boolean;
  thirdPlaceMatch?: boolean;
  clickEnabled?: boolean;
  /** Planned matches show their court too. */
  showUnannouncedCourts?: boolean;
}

const REQUIRED = ['boxWidth', 'boxHeight', 'rowGap', 'columnGap', 'paddingTopBottom', 'paddingLeftRight'] as const;

/** Every position of a tree follows from these; nothing is measured from the page. */
export class EliminationTreeOptions {
  readonly boxWidth: number;
  readonly boxHeight: number;
  readonly rowGap: number;
  readonly columnGap: number;
  readonly paddingTopBottom: number;
  readonly paddingLeftRight: number;
  readonly pairGap: number;
  readonly labelGap: number;
  readonly labelHeight: number;
  readonly centered: boolean;
  readonly showLoserBracket: boolean;
  readonly showWinnerBracket: boolean;
  readonly showLabels: boolean;
  readonly labelTopPosition: boolean;
  readonly fixedWidth: boolean | undefined;
  readonly doubleElimination: boolean | undefined;
  readonly directPlayoffs: boolean | undefined;
  readonly thirdPlaceMatch: boolean | undefined;
  readonly clickEnabled: boolean;
  readonly showUnannouncedCourts: boolean;

  /** Fails for a required size that is missing or not a finite number. */
  constructor(record: EliminationTreeOptionsRecord) {
    for (const field of REQUIRED) {
      if (!Number.isFinite(record[field])) throw new Error(`Elimination tree option ${field} must be a number`);
    }
    this.boxWidth = record.boxWidth;
    this.boxHeight = record.boxHeight;
    this.rowGap = record.rowGap;
    this.columnGap = record.columnGap;
    this.paddingTopBottom = record.paddingTopBottom;
    this.paddingLeftRight = record.paddingLeftRight;
    this.pairGap = record.pairGap ?? 16;
    this.labelGap = record.labelGap ?? 30;
    this.labelHeight = record.labelHeight ?? 16;
    this.centered = record.centered ?? false;
    this.showLoserBracket = record.showLoserBracket ?? true;
    this.showWinnerBracket = record.showWinnerBracket ?? true;
    this.showLabels = record.showLabels ?? true;
    this.labelTopPosition = record.labelTopPosition ?? true;
    this.fixedWidth = record.fixedWidth;
    this.doubleElimination = record.doubleElimination;
    this.directPlayoffs = record.directPlayoffs;
    this.thirdPlaceMatch = record.thirdPlaceMatch;
    this.clickEnabled = record.clickEnabled ?? true;
    this.showUnannouncedCourts = record.showUnannouncedCourts ?? false;
  }

  /** Column pitch. */
  get columnPitch(): number {
    return this.boxWidth + this.columnGap;
  }

  /** Row pitch. */
  get rowPitch(): number {
    return this.boxHeight + this.rowGap;
  }
}

/** The height of a match box for teams of that many players (94 for singles, 111 for two, 128 for three). */
export function eliminationBoxHeight(playersPerTeam: number): number {
  return 77 + 17 * Math.max(1, playersPerTeam);
}

/** What every caller shares; each adds `boxHeight` from `eliminationBoxHeight`. */
const SHARED_OPTION_SET = { boxWidth: 248, columnGap: 81, rowGap: 8, pairGap: 16 } as const;

/** The tree view of the discipline page; `thirdPlaceMatch` comes from the group's option, else the stage's. */
export const DISCIPLINE_TREE_OPTION_SET = {
  ...SHARED_OPTION_SET,
  labelGap: 10,
  labelHeight: 24,
  paddingTopBottom: 10,
  paddingLeftRight: 64,
  labelTopPosition: true,
  fixedWidth: false,
  centered: false,
  showUnannouncedCourts: true,
} as const;

/** The preview while an elimination is created. */
export const CREATION_PREVIEW_OPTION_SET = {
  ...SHARED_OPTION_SET,
  labelGap: 0,
  labelHeight: 0,
  paddingTopBottom: 10,
  paddingLeftRight: 1,
  showLabels: false,
  fixedWidth: true,
} as const;

/** The display widget; `displayWidgetOptionSet` adds what depends on the group's rounds. */
export const DISPLAY_WIDGET_OPTION_SET = {
  ...SHARED_OPTION_SET,
  labelGap: 10,
  labelHeight: 32,
  paddingLeftRight: 10,
  labelTopPosition: false,
  fixedWidth: true,
} as const;

/** The display widget's options for a group of `roundCount` rounds: centred, with little padding, beyond 4 rounds. */
export function displayWidgetOptionSet(roundCount: number) {
  const centered = roundCount > 4;
  return { ...DISPLAY_WIDGET_OPTION_SET, centered, paddingTopBottom: centered ? 10 : 250 };
}
