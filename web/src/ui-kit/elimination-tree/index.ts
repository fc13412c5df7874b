export { boxResult } from './box-result';
export type { BoxResult, ResultText } from './box-result';
export { CenteredEliminationLayout } from './centered-elimination-layout';
export { DirectPlayoffsLayout } from './direct-playoffs-layout';
export { columnCount, DoubleEliminationLayout, splitDoubleElimination } from './double-elimination-layout';
export { EliminationLayout } from './elimination-layout';
export { EliminationTreeBoxComponent } from './elimination-tree-box.component';
export {
  CREATION_PREVIEW_OPTION_SET,
  DISCIPLINE_TREE_OPTION_SET,
  DISPLAY_WIDGET_OPTION_SET,
  displayWidgetOptionSet,
  eliminationBoxHeight,
  EliminationTreeOptions,
} from './elimination-tree-options';
export type { EliminationTreeOptionsRecord } from './elimination-tree-options';
export { buildEliminationTree, emptyEliminationTree } from './elimination-tree-view';
export type { EliminationTreeView } from './elimination-tree-view';
export { EliminationTreeComponent } from './elimination-tree.component';
export { groupRounds } from './group-rounds';
export { groupBoxHeight, groupOptions, groupQuickEntry, groupTreeOptions } from './group-tree-options';
export {
  DirectPlayoffsLabelController,
  DoubleEliminationLabelController,
  EliminationLabelController,
} from './label-controllers';
export type { LabelController } from './label-controllers';
export { CenteredLineController, DoubleEliminationLineController, EliminationLineController } from './line-controllers';
export type { LineController } from './line-controllers';
export { elbowPath, LINE_CORNER_RADIUS, linePath } from './line-paths';
export { PouleBracketComponent } from './poule-bracket.component';
export { POULE_BRACKET_OPTIONS, pouleBracketLayout } from './poule-bracket-layout';
export type { PouleBox, PouleBracketLayout, PouleBracketOptions, PouleHeader } from './poule-bracket-layout';
export { SingleEliminationLayout } from './single-elimination-layout';
export { TreePoint } from './tree-geometry';
export type { TreeBox, TreeLabel } from './tree-geometry';
export { treeBoxClickable, treeMatchState } from './tree-match-state';
