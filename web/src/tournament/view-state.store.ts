import { DOCUMENT, inject, Injectable } from '@angular/core';

import type { DisciplineId, GroupId, StageId } from '../engine';
import { TournamentProvider } from '../ui-kit/tournament/tournament-provider';

const LAST_DISCIPLINE_PREFIX = 'lastDiscipline_';
const LAST_GROUP_PREFIX = 'lastSelectedGroup_';
const TREE_VIEW_PREFIX = 'treeViewState_';

/** How a stage page shows its matches: as a tree (or poule brackets) or as round list and standings. */
export type StageView = 'tree' | 'list';

/** What a tournament's views last showed, for this tab only (session storage). */
@Injectable({ providedIn: 'root' })
export class ViewStateStore {
  private readonly storage = inject(DOCUMENT).defaultView?.sessionStorage;
  private readonly provider = inject(TournamentProvider);

  saveLastSelectedDiscipline(tournamentId: string, disciplineId: DisciplineId): void {
    this.storage?.setItem(LAST_DISCIPLINE_PREFIX + tournamentId, disciplineId);
  }

  /** The stored discipline while it is one of the given ones, else the first one's id. */
  getLastSelectedDiscipline(tournamentId: string, disciplines: readonly { _id: DisciplineId }[]): DisciplineId | undefined {
    const stored = this.storage?.getItem(LAST_DISCIPLINE_PREFIX + tournamentId);
    return disciplines.find((discipline) => discipline._id === stored)?._id ?? disciplines[0]?._id;
  }

  /** Stores the group picked on a stage's page; none removes what was stored. */
  saveLastSelectedGroup(disciplineId: DisciplineId, stageId: StageId, groupId: GroupId | null | undefined): void {
    const key = stageKey(LAST_GROUP_PREFIX, disciplineId, stageId);
    if (groupId) this.storage?.setItem(key, groupId);
    else this.storage?.removeItem(key);
  }

  /** The stored group while it is still one of the stage's groups, else the stage's first group. */
  getLastSelectedGroup(disciplineId: DisciplineId, stageId: StageId): GroupId | undefined {
    const groups = this.provider.reader.groupsByStage(stageId);
    const stored = this.storage?.getItem(stageKey(LAST_GROUP_PREFIX, disciplineId, stageId));
    return groups.find((group) => group._id === stored)?._id ?? groups[0]?._id;
  }

  saveTreeViewState(disciplineId: DisciplineId, stageId: StageId, view: StageView): void {
    this.storage?.setItem(stageKey(TREE_VIEW_PREFIX, disciplineId, stageId), view);
  }

  /** The stored view, else the tree for modes drawn as one and the list for the others. */
  getTreeViewState(disciplineId: DisciplineId, stageId: StageId, isTreeMode: boolean): StageView {
    const stored = this.storage?.getItem(stageKey(TREE_VIEW_PREFIX, disciplineId, stageId));
    if (stored === 'tree' || stored === 'list') return stored;
    return isTreeMode ? 'tree' : 'list';
  }
}

function stageKey(prefix: string, disciplineId: DisciplineId, stageId: StageId): string {
  return `${prefix}${disciplineId}_${stageId}`;
}
