import type { Match } from '../../engine';
import { CenteredEliminationLayout } from './centered-elimination-layout';
import { DirectPlayoffsLayout } from './direct-playoffs-layout';
import { DoubleEliminationLayout } from './double-elimination-layout';
import { EliminationLayout } from './elimination-layout';
import { EliminationTreeOptions } from './elimination-tree-options';
import {
  DirectPlayoffsLabelController,
  DoubleEliminationLabelController,
  EliminationLabelController,
  LabelController,
} from './label-controllers';
import { CenteredLineController, DoubleEliminationLineController, EliminationLineController } from './line-controllers';
import { SingleEliminationLayout } from './single-elimination-layout';
import { TreeLabel, TreePoint } from './tree-geometry';

/** What a tree draws for one input: the layout with its boxes, the line paths and the labels. */
export interface EliminationTreeView {
  readonly layout: EliminationLayout;
  readonly lines: readonly string[];
  readonly labels: readonly TreeLabel[];
}

function labelsOf(options: EliminationTreeOptions, controller: () => LabelController): readonly TreeLabel[] {
  return options.showLabels ? controller().labels : [];
}

/** What a tree without rounds, or with rounds that fit no layout, draws: nothing. */
export function emptyEliminationTree(options: EliminationTreeOptions): EliminationTreeView {
  return { layout: new EmptyLayout(options), lines: [], labels: [] };
}

/** The layout the options choose, with its lines and labels. A layout that does not fit the matches throws. */
export function buildEliminationTree(
  matches: readonly (readonly Match[])[],
  options: EliminationTreeOptions,
): EliminationTreeView {
  if (matches.length === 0) return emptyEliminationTree(options);
  if (options.directPlayoffs) {
    const layout = new DirectPlayoffsLayout(matches, options);
    return { layout, lines: [], labels: labelsOf(options, () => new DirectPlayoffsLabelController(layout)) };
  }
  if (options.doubleElimination) {
    const layout = new DoubleEliminationLayout(matches, options);
    const lines = new DoubleEliminationLineController(layout).paths;
    return { layout, lines, labels: labelsOf(options, () => new DoubleEliminationLabelController(layout)) };
  }
  if (options.centered) {
    const layout = new CenteredEliminationLayout(matches, options);
    const lines = new CenteredLineController(layout).paths;
    return { layout, lines, labels: labelsOf(options, () => new EliminationLabelController(layout)) };
  }
  const layout = new SingleEliminationLayout(matches, options);
  const lines = new EliminationLineController(layout).paths;
  return { layout, lines, labels: labelsOf(options, () => new EliminationLabelController(layout)) };
}

/** A tree of no size, drawn where the matches fit no layout. */
export class EmptyLayout extends EliminationLayout {
  readonly totalWidth = 0;
  readonly totalHeight = 0;
  readonly levelCount = 0;
  readonly boxes = [];

  constructor(options: EliminationTreeOptions) {
    super(options);
  }

  getTopLeft(): TreePoint {
    return new TreePoint(0, 0);
  }
}
