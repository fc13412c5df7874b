import { inject, Injectable, signal } from '@angular/core';
import { TranslateService } from '@ngx-translate/core';
import { Subscription } from 'rxjs';

import { AppConfigService } from '../../../../config/app-config.service';
import { TournamentService } from '../../../../data/tournament/tournament.service';
import type { Discipline, Tournament } from '../../../../engine/records/competition';
import type { JsonRecord } from '../../../../engine/records/json';
import type { StandingsConfig } from '../../../../engine/records/standings';
import { INVALID_INFORMATION } from '../../new-tournament-form';
import {
  challengerDisciplineFields,
  challengerMaxNumEntries,
  challengerStageOptions,
  readChallengerDiscipline,
} from './challenger-disciplines';
import {
  challengerDisciplineStart,
  type ChallengerDisciplineGroup,
  type ChallengerDisciplineValue,
  challengerInfoStart,
  type ChallengerInfoValue,
  createChallengerDisciplineGroup,
  createChallengerDisciplinePart,
  createChallengerInfoGroup,
  MIN_COURTS,
} from './challenger-form-groups';

/** What the form was last filled with, and which of its parts the tournament's state locks. */
interface ChallengerStart {
  info: ChallengerInfoValue;
  disciplines: ChallengerDisciplineValue[];
  courtsLocked: boolean;
  disciplinesLocked: boolean;
  /** The tournament does not hold the challenger's fixed options yet: the first save writes them. */
  fixedOptionsMissing: boolean;
}

const OPEN_DISCIPLINE_STATES = ['planned', 'pre-registration', 'check-in'];
const FIXED_OPTIONS = { tvxAppEnabled: false, appCheckInAllowed: false, disableSingleDisciplineCheckInMode: true };

/**
 * The challenger settings: the tournament's information and one group per discipline, the entry limits the courts
 * allow, and the save that writes them with the federation's fixed rules.
 */
@Injectable({ providedIn: 'root' })
export class OrvlChallengerForm {
  private readonly tournaments = inject(TournamentService);
  private readonly config = inject(AppConfigService);
  private readonly translate = inject(TranslateService);
  private rules = new Subscription();
  private readonly changedGroups = new Set<ChallengerDisciplineGroup>();
  private infoChanged = false;
  private start: ChallengerStart | undefined;

  readonly info = createChallengerInfoGroup();
  readonly disciplinePart = createChallengerDisciplinePart();
  readonly disciplines = this.disciplinePart.controls.disciplines;
  /** The entries each discipline may take with the current courts and number of disciplines. */
  readonly maxNumEntries = signal(challengerMaxNumEntries(1, MIN_COURTS));

  /** Fills the form from the open tournament; fails when none is open. */
  init(): void {
    this.fill(undefined);
    const reader = this.tournaments.reader;
    const tournament = reader.tournamentById(this.tournaments.tournamentId);
    const disciplines = reader.disciplinesByTournament(tournament._id);
    const courts = tournament.numTablesPlanned > 1 ? tournament.numTablesPlanned : MIN_COURTS;
    const withEntries = disciplines.some((discipline) => reader.entryIdsByDiscipline(discipline._id, true).length > 0);
    this.start = {
      info: infoOf(tournament, courts),
      disciplines: disciplines.map((discipline) => this.disciplineOf(discipline, courts)),
      courtsLocked: tournament.state !== 'planned',
      disciplinesLocked: (tournament.state === 'check-in' && withEntries) || !OPEN_DISCIPLINE_STATES.includes(tournament.state),
      fixedOptionsMissing: Object.entries(FIXED_OPTIONS).some(([key, value]) => tournament.options?.[key] !== value),
    };
    this.fill(this.start);
  }

  /** Back to what the form was filled with, without reading the tournament again. */
  reset(): void {
    this.fill(this.start);
  }

  /** Writes what changed into the open tournament; nothing is written while a part is invalid. */
  async save(): Promise<void> {
    if (this.info.invalid || this.disciplinePart.invalid) {
      this.info.markAllAsDirty();
      this.disciplinePart.markAllAsDirty();
      throw new Error(INVALID_INFORMATION);
    }
    const manager = this.tournaments.manager;
    const reader = this.tournaments.reader;
    const tournamentId = this.tournaments.tournamentId;
    if (this.infoChanged) {
      await manager.updateTournament(this.tournamentRecord(reader.tournamentById(tournamentId)));
      this.infoChanged = false;
    }
    for (const group of this.disciplines.controls) {
      if (this.changedGroups.has(group)) await this.saveDiscipline(group);
    }
    const kept = new Set(this.disciplines.controls.map((group) => group.getRawValue()._id));
    for (const discipline of reader.disciplinesByTournament(tournamentId)) {
      if (!kept.has(discipline._id)) await manager.deleteDiscipline(discipline._id);
    }
    await this.tournaments.persistTournament();
  }

  async gotoCheckIn(): Promise<void> {
    await this.save();
    await this.tournaments.manager.prepareForCheckIn(this.info.getRawValue().numTablesPlanned);
    // Stored before the entries page opens: a reload right away must find the check-in.
    await this.tournaments.persistTournament();
    await this.tournaments.navigate.toEntries();
  }

  showAllSettings(): Promise<boolean> {
    return this.tournaments.navigate.toAllSettings();
  }

  destroy(): void {
    this.rules.unsubscribe();
    this.rules = new Subscription();
  }

  /** Brings the groups to `count`, new ones with the start values, and gives every group the new maximum. */
  setDisciplineCount(count: number): void {
    if (!Number.isInteger(count) || count < 0 || count === this.disciplines.length) return;
    while (this.disciplines.length > count) this.removeLastGroup();
    while (this.disciplines.length < count) this.addGroup(challengerDisciplineStart(0), true);
    this.applyMaxNumEntries();
  }

  private fill(start: ChallengerStart | undefined): void {
    this.destroy();
    this.changedGroups.clear();
    this.info.reset(start?.info ?? challengerInfoStart(), { emitEvent: false });
    this.disciplines.clear({ emitEvent: false });
    for (const value of start?.disciplines ?? []) this.addGroup(value, false);
    const numDisciplines = this.disciplinePart.controls.numDisciplines;
    numDisciplines.reset(Math.max(1, this.disciplines.length), { emitEvent: false });
    this.setDisciplineCount(numDisciplines.value);
    this.maxNumEntries.set(this.currentMaximum());
    setEnabled(this.info.controls.numTablesPlanned, !start?.courtsLocked);
    setEnabled(this.disciplinePart, !start?.disciplinesLocked);
    this.infoChanged = start?.fixedOptionsMissing === true;
    this.rules.add(this.info.valueChanges.subscribe(() => (this.infoChanged = true)));
    this.rules.add(this.info.controls.numTablesPlanned.valueChanges.subscribe(() => this.applyMaxNumEntries()));
    this.rules.add(
      numDisciplines.valueChanges.subscribe((count) => {
        // The tournament's multi-discipline option follows the count.
        this.infoChanged = true;
        this.setDisciplineCount(count);
      }),
    );
  }

  private addGroup(value: ChallengerDisciplineValue, isNew: boolean): void {
    const group = createChallengerDisciplineGroup(value);
    this.disciplines.push(group, { emitEvent: false });
    this.rules.add(group.valueChanges.subscribe(() => this.changedGroups.add(group)));
    if (isNew) this.changedGroups.add(group);
  }

  private removeLastGroup(): void {
    const last = this.disciplines.at(this.disciplines.length - 1);
    this.changedGroups.delete(last);
    this.disciplines.removeAt(this.disciplines.length - 1, { emitEvent: false });
  }

  private currentMaximum(): number {
    return challengerMaxNumEntries(this.disciplines.length, this.info.getRawValue().numTablesPlanned);
  }

  private applyMaxNumEntries(): void {
    const maximum = this.currentMaximum();
    this.maxNumEntries.set(maximum);
    for (const group of this.disciplines.controls) group.controls.maxNumEntries.setValue(maximum);
  }

  private disciplineOf(discipline: Discipline, courts: number): ChallengerDisciplineValue {
    const reader = this.tournaments.reader;
    const stage = reader.latestStageOrNullByDiscipline(discipline._id);
    const group = stage ? reader.groupsByStage(stage._id)[0] : undefined;
    const { gender, category, entryType } = readChallengerDiscipline(discipline);
    return {
      _id: discipline._id,
      stageId: stage?._id ?? null,
      mode: group?.tournamentMode ?? stage?.tournamentMode ?? 'swiss',
      gender,
      category,
      entryType,
      maxNumEntries: discipline.preRegistrationLimit ?? challengerMaxNumEntries(1, courts),
    };
  }

  private tournamentRecord(tournament: Tournament): JsonRecord {
    const value = this.info.getRawValue();
    return {
      _id: tournament._id,
      name: value.name,
      startTime: value.startTime instanceof Date ? value.startTime.toISOString() : value.startTime,
      numTablesPlanned: value.numTablesPlanned,
      options: {
        ...(tournament.options ?? {}),
        ...FIXED_OPTIONS,
        multiDisciplineTournament: this.disciplines.length > 1,
        // Later saves keep what the active-matches page chose.
        ...(tournament.state === 'planned' ? { matchAnnouncement: 'manual', activeMatchSize: 'normal' } : {}),
        shareOnResultPage: value.shareOnResultPage,
        preRegistration: value.preRegistration,
        preRegistrationPublicWaitlist: value.preRegistrationPublicWaitlist,
        preRegistrationInfo: value.preRegistrationInfo,
      },
    };
  }

  private async saveDiscipline(group: ChallengerDisciplineGroup): Promise<void> {
    const value = group.getRawValue();
    const manager = this.tournaments.manager;
    const reader = this.tournaments.reader;
    const fields = challengerDisciplineFields(value, value.maxNumEntries);
    const options = challengerStageOptions(fields.entryType);
    const standings = this.swissStandings();
    if (value._id) {
      const stored = reader.disciplineById(value._id);
      const before = readChallengerDiscipline(stored);
      const changed =
        before.gender !== value.gender ||
        before.category !== value.category ||
        before.entryType !== fields.entryType ||
        stored.preRegistrationLimit !== value.maxNumEntries;
      if (changed) await manager.updateDiscipline(value._id, { ...fields });
      const stageIds = value.stageId ? [value.stageId] : reader.stagesByDiscipline(value._id).map((stage) => stage._id);
      for (const stageId of stageIds) await manager.updateStageAndGroups(stageId, 'swiss', standings, options, true);
    } else {
      const { name, shortName, entryType, ...federation } = fields;
      const stageName = this.translate.instant('COMMON-PRELIMINARY_ROUND');
      const discipline = await manager.addDisciplineWithStage(name, shortName, stageName, entryType, 'swiss', options, standings, federation);
      group.controls._id.setValue(discipline._id, { emitEvent: false });
      group.controls.stageId.setValue(reader.latestStageOrNullByDiscipline(discipline._id)?._id ?? null, { emitEvent: false });
    }
    this.changedGroups.delete(group);
  }

  private swissStandings(): StandingsConfig {
    const config = this.config.getStandingsConfig('swiss');
    return { ...config, columns: config.columns.map((column) => ({ ...column })) };
  }
}

function infoOf(tournament: Tournament, courts: number): ChallengerInfoValue {
  const options = tournament.options ?? {};
  return {
    id: tournament._id,
    name: tournament.name ?? '',
    startTime: tournament.startTime ?? challengerInfoStart().startTime,
    shareOnResultPage: options.shareOnResultPage === true,
    preRegistration: options.preRegistration === true,
    preRegistrationPublicWaitlist: options.preRegistrationPublicWaitlist === true,
    preRegistrationInfo: options.preRegistrationInfo ?? '',
    numTablesPlanned: courts,
  };
}

function setEnabled(control: { enabled: boolean; enable(options: object): void; disable(options: object): void }, enabled: boolean) {
  if (enabled && !control.enabled) control.enable({ emitEvent: false });
  if (!enabled && control.enabled) control.disable({ emitEvent: false });
}
