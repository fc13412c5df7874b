import { inject, Injectable } from '@angular/core';

import { TournamentService } from '../../../data/tournament/tournament.service';
import {
  addOrderedTeamsToGroups,
  type DisciplineId,
  type EntryId,
  type Group,
  type GroupId,
  pouleName,
  shuffleGroups,
  snakeDistribution,
  type StageId,
} from '../../../engine';
import { LoggerFactory } from '../../../engine/logging/logger-factory';

/** Where a drop list's entries belong: a group, or the stage without a group. */
export type ListSource = GroupId | 'substitutes';

/** A drop list's data: its source and the entry ids as shown. */
export interface DropListData {
  source: ListSource;
  list: EntryId[];
}

/** The first poule name no group of the discipline uses yet. */
export function freePouleName(used: readonly string[]): string {
  for (let index = 0; ; index++) {
    const name = pouleName(index);
    if (!used.includes(name)) return name;
  }
}

/** The group editor's operations on one stage of one discipline; every change goes through the manager. */
@Injectable()
export class GroupEditing {
  private readonly tournaments = inject(TournamentService);
  private readonly log = LoggerFactory.get('GroupEditing');

  private get manager() {
    return this.tournaments.manager;
  }

  private get reader() {
    return this.tournaments.reader;
  }

  groups(stageId: StageId, disciplineId: DisciplineId): Group[] {
    return this.reader.groupsByStage(stageId).filter((group) => group.disciplineIds.includes(disciplineId));
  }

  async addGroup(disciplineId: DisciplineId, stageId: StageId, poules: boolean): Promise<void> {
    if (!poules) {
      await this.manager.addGroup(disciplineId, null, '', {}, null);
      return;
    }
    const used = this.reader.groupsByDisciplines([disciplineId]).map((group) => group.name ?? '');
    await this.manager.addGroup(disciplineId, stageId, freePouleName(used), {}, null);
  }

  /** Every active entry snake-dealt into poules, adding the poules missing; an impossible count changes nothing. */
  async distributePoules(disciplineId: DisciplineId, stageId: StageId): Promise<void> {
    const poules = snakeDistribution(this.reader.entryIdsByDiscipline(disciplineId));
    for (let index = this.groups(stageId, disciplineId).length; index < poules.length; index++) {
      await this.manager.addGroup(disciplineId, stageId, pouleName(index), {}, null);
    }
    const groups = this.groups(stageId, disciplineId);
    for (const [index, poule] of poules.entries()) await this.manager.assignEntriesToGroup(poule, stageId, groups[index]._id);
  }

  /** The entries without a group go to the groups with the fewest members. */
  async distribute(disciplineId: DisciplineId, stageId: StageId): Promise<void> {
    const groups = this.groups(stageId, disciplineId);
    const lists = groups.map((group) => this.reader.entryIdsByGroup(group._id, true));
    const filled = addOrderedTeamsToGroups(this.reader.entriesWithoutGroup([disciplineId]), lists, true);
    await this.manager.assignEntriesToGroup(filled.items, stageId);
    for (const [index, group] of groups.entries()) await this.manager.assignEntriesToGroup(filled.groups[index], stageId, group._id);
  }

  async shuffle(disciplineId: DisciplineId, stageId: StageId): Promise<void> {
    const groups = this.groups(stageId, disciplineId);
    const shuffled = shuffleGroups(groups.map((group) => this.reader.entryIdsByGroup(group._id, true)));
    for (const [index, group] of groups.entries()) await this.manager.assignEntriesToGroup(shuffled[index], stageId, group._id);
  }

  clear(disciplineId: DisciplineId, stageId: StageId): Promise<void> {
    return this.manager.assignEntriesToGroup(this.reader.entryIdsByDiscipline(disciplineId), stageId);
  }

  /** A failed removal leaves the groups as they are. */
  async removeGroup(groupId: GroupId): Promise<void> {
    try {
      await this.manager.removeGroup(groupId);
    } catch (error) {
      this.log.error('removeGroup failed', error);
    }
  }

  /** A list in its shown order; a group keeps it as its members' order. */
  saveList(stageId: StageId, { source, list }: DropListData): Promise<void> {
    if (source === 'substitutes') return this.manager.assignEntriesToGroup(list, stageId);
    return this.manager.assignEntriesToGroup(list, this.reader.groupById(source).stageId, source);
  }
}

/** The lists after a drop: within one list the entry moves; across lists it leaves the source for the target. */
export function dropLists(
  from: DropListData,
  to: DropListData,
  previousIndex: number,
  currentIndex: number,
): { source: DropListData; target: DropListData | null } {
  if (from.source === to.source) {
    const list = [...from.list];
    const [moved] = list.splice(previousIndex, 1);
    list.splice(currentIndex, 0, moved);
    return { source: { ...from, list }, target: null };
  }
  const sourceList = [...from.list];
  const [moved] = sourceList.splice(previousIndex, 1);
  const targetList = [...to.list];
  targetList.splice(currentIndex, 0, moved);
  return { source: { ...from, list: sourceList }, target: { ...to, list: targetList } };
}
