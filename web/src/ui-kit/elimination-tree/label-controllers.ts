import { CenteredEliminationLayout } from './centered-elimination-layout';
import { DirectPlayoffsLayout } from './direct-playoffs-layout';
import { DoubleEliminationLayout } from './double-elimination-layout';
import { EliminationLayout } from './elimination-layout';
import { SingleEliminationLayout } from './single-elimination-layout';
import { TreeLabel, TreePoint } from './tree-geometry';

/** The round labels of a tree, each above the box it names. */
export interface LabelController {
  readonly labels: readonly TreeLabel[];
}

function above(layout: EliminationLayout, position: TreePoint): TreePoint {
  const { labelHeight, labelGap } = layout.options;
  return position.translate(0, -(labelHeight + labelGap));
}

/** A column label; with `labelTopPosition` at the top edge. */
function columnLabel(layout: EliminationLayout, name: string, boxTopLeft: TreePoint): TreeLabel {
  const position = above(layout, boxTopLeft);
  return { name, position: layout.options.labelTopPosition ? new TreePoint(position.x, 0) : position };
}

/** Single and centred trees: "FINALS-1-<matches>" over every column (both halves when centred), and the third place. */
export class EliminationLabelController implements LabelController {
  readonly labels: readonly TreeLabel[];

  constructor(layout: SingleEliminationLayout | CenteredEliminationLayout) {
    const labels: TreeLabel[] = [];
    const centered = layout instanceof CenteredEliminationLayout;
    for (let level = 0; level < layout.levelCount; ++level) {
      const count = layout.levelMatches(level).length;
      const name = `FINALS-1-${count}`;
      labels.push(columnLabel(layout, name, layout.getTopLeft(level, 0)));
      if (centered && count > 1) labels.push(columnLabel(layout, name, layout.getTopLeft(level, count / 2)));
    }
    if (layout.thirdPlace) {
      labels.push({ name: 'THIRD_PLACE', position: above(layout, layout.thirdPlaceTopLeft) });
    }
    this.labels = labels;
  }
}

/** Double elimination: "<n>. Looser" over the loser columns, "BASE_ROUND" and "<n>. Winner", and the final's label. */
export class DoubleEliminationLabelController implements LabelController {
  readonly labels: readonly TreeLabel[];

  constructor(layout: DoubleEliminationLayout) {
    const labels: TreeLabel[] = [];
    const { showLoserBracket, showWinnerBracket } = layout.options;
    if (showLoserBracket) {
      for (let column = 1; column < layout.levelCount; ++column) {
        labels.push(columnLabel(layout, `${layout.levelCount - column}. Looser`, layout.getTopLeft(column, 0)));
      }
    }
    const winner = layout.winnerLayout;
    if (showWinnerBracket) {
      for (let level = 0; level < winner.levelCount; ++level) {
        labels.push(columnLabel(winner, level === 0 ? 'BASE_ROUND' : `${level}. Winner`, winner.getTopLeft(level, 0)));
      }
      if (winner.finalMatch) labels.push({ name: 'FINALS-1-1', position: above(winner, winner.finalTopLeft) });
    }
    this.labels = labels;
  }
}

/** Direct play-offs: the places each match decides, or the place a bye gives. */
export class DirectPlayoffsLabelController implements LabelController {
  readonly labels: readonly TreeLabel[];

  constructor(layout: DirectPlayoffsLayout) {
    this.labels = layout.matches.map((match, index) => {
      const position = above(layout, layout.getTopLeft(0, index));
      return match.entries.length < 2 || !match.entries[1]
        ? { name: 'DIRECT_PLAYOFFS_BYE', position, params: { place: 2 * index + 1 } }
        : { name: 'DIRECT_PLAYOFFS_PLACE', position, params: { winner: 2 * index + 1, loser: 2 * index + 2 } };
    });
  }
}
