import { inject, Injectable } from '@angular/core';
import { FormArray, type FormControl } from '@angular/forms';
import { TranslateService } from '@ngx-translate/core';
import { combineLatest, map, merge, type Observable, startWith, Subscription } from 'rxjs';

import { AppConfigService } from '../../config/app-config.service';
import { ownTournamentId, TournamentService } from '../../data/tournament/tournament.service';
import { TournamentDbService } from '../../data/tournament-store/tournament-db.service';
import { modeCategory, modeConfig, type ModeCapabilities } from '../../engine/helpers/mode-config';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import type { Discipline, StageOptions } from '../../engine/records/competition';
import type { EntryType, TournamentState } from '../../engine/records/states';
import type { StandingsConfig } from '../../engine/records/standings';
import {
  convertToStageOptions,
  createDisciplineGroup,
  type DisciplineGroup,
  type DisciplineStart,
  startDisciplineRules,
} from './discipline-form';
import { buildEntryTypeOptions, type EntryTypeOption } from './entry-type-options';
import { convertToTournament, createInfoGroup, infoValues, type InfoGroup } from './info-form';

export const MANAGER_NOT_INITIALIZED = 'Tournament manager not initialized';
export const INVALID_INFORMATION = 'TOURNAMENT_SETUP-ERROR-INVALID_INFORMATION';
export const SHARED_PRELIMINARY_WITH_ENTRIES = 'TOURNAMENT_SETUP-ERROR-SHARED_PRELIMINARY_WITH_ENTRIES';

/** A discipline to add: every part may be left to the sport's defaults. */
export interface NewDiscipline {
  name: string;
  shortName: string;
  options?: StageOptions;
  entryType?: EntryType;
  preRegistrationLimit?: number;
  mode?: string;
  disciplineId?: string;
  stageId?: string;
}

/**
 * The form behind the setup pages: the open tournament's information and one group per discipline, the rules
 * that keep them consistent, and the save that writes them back through the manager's operations.
 */
@Injectable({ providedIn: 'root' })
export class NewTournamentForm {
  private readonly tournaments = inject(TournamentService);
  private readonly store = inject(TournamentDbService);
  private readonly config = inject(AppConfigService);
  private readonly translate = inject(TranslateService);
  private readonly log = LoggerFactory.get('NewTournamentForm');
  private rules = new Subscription();
  private readonly groupRules = new Map<DisciplineGroup, Subscription>();
  // Groups that are new or changed since they were loaded or saved.
  private readonly changedGroups = new Set<DisciplineGroup>();
  private infoChanged = false;

  readonly info: InfoGroup = createInfoGroup();
  readonly disciplines = new FormArray<DisciplineGroup>([]);
  readonly valid$: Observable<boolean> = merge(this.info.events, this.disciplines.events).pipe(
    startWith(undefined),
    map(() => this.isValid()),
  );

  /** Fills the form from the open tournament; fails when none is open. */
  init(): void {
    this.destroy();
    this.info.reset(createInfoGroup().getRawValue(), { emitEvent: false });
    this.disciplines.clear({ emitEvent: false });
    this.changedGroups.clear();
    const reader = this.tournaments.reader;
    const tournament = reader.tournamentById(this.tournaments.tournamentId);
    this.info.reset(infoValues(tournament));
    this.infoChanged = false;
    const disciplines = reader.disciplinesByTournament(tournament._id);
    for (const discipline of disciplines) this.addDisciplineGroup(this.startOf(discipline), false);
    if (disciplines.length === 0) {
      this.addDiscipline({
        name: this.translate.instant('TOURNAMENT_SETUP-DEFAULT_DISCIPLINE_NAME', { num: 1 }),
        shortName: this.translate.instant('TOURNAMENT_SETUP-DEFAULT_DISCIPLINE_SHORT_NAME', { num: 1 }),
      });
    }
    this.startInfoRules();
  }

  addDiscipline(discipline: NewDiscipline): DisciplineGroup {
    return this.addDisciplineGroup(
      {
        _id: discipline.disciplineId,
        stageId: discipline.stageId,
        name: discipline.name,
        shortName: discipline.shortName,
        entryType: discipline.entryType,
        mode: discipline.mode,
        options: discipline.options ?? this.config.getDefaultStageOptions(),
        preRegistrationLimit: discipline.preRegistrationLimit,
        encounterName: (num) => this.encounterName(num),
      },
      true,
    );
  }

  removeDiscipline(index: number): void {
    const group = this.disciplines.at(index);
    if (!group) return;
    this.groupRules.get(group)?.unsubscribe();
    this.groupRules.delete(group);
    this.changedGroups.delete(group);
    this.disciplines.removeAt(index);
  }

  getEntryTypeOptions(mode: string | undefined): EntryTypeOption[] {
    if (!mode) return [];
    return buildEntryTypeOptions(modeConfig(mode).supportedEntryTypes, this.triplesAllowed());
  }

  convertToTournament(currentOptions = this.currentOptions()) {
    return convertToTournament(this.info, currentOptions, this.info.getRawValue()['state'] === 'planned');
  }

  convertToStageOptions(group: DisciplineGroup): StageOptions {
    const mode = group.getRawValue()['mode'] as string | undefined;
    return convertToStageOptions(group, mode ? modeConfig(mode) : undefined);
  }

  /** Writes the form into the tournament; answers the tournament's id. Nothing is written when a field is invalid. */
  async saveTournament(): Promise<string> {
    if (!this.hasManager()) throw new Error(MANAGER_NOT_INITIALIZED);
    if (this.info.invalid) {
      this.info.markAllAsDirty();
      throw new Error(INVALID_INFORMATION);
    }
    const wantedId = this.info.getRawValue()['id'] as string | undefined;
    // Read before a move: the new tournament keeps the options the old one had.
    const currentOptions = this.currentOptions();
    const movedFrom = wantedId && wantedId !== this.tournaments.tournamentId ? await this.moveTo(wantedId) : undefined;
    const reader = this.tournaments.reader;
    const tournamentId = this.tournaments.tournamentId;
    const sharedPreliminary =
      this.info.getRawValue()['sharedPreliminary'] === true &&
      !reader.stagesByTournament(tournamentId).some((stage) => stage.order > 0);
    if (sharedPreliminary) this.checkSharedPreliminary();

    const manager = this.tournaments.manager;
    if (this.infoChanged || movedFrom) {
      await manager.updateTournament(this.convertToTournament(currentOptions));
      this.infoChanged = false;
    }
    for (const group of this.disciplines.controls) {
      if (this.changedGroups.has(group)) await this.saveDiscipline(group, !sharedPreliminary);
    }
    const kept = new Set(this.disciplines.controls.map((group) => group.getRawValue()['_id'] as string | undefined));
    for (const discipline of reader.disciplinesByTournament(tournamentId)) {
      if (!kept.has(discipline._id)) await manager.deleteDiscipline(discipline._id);
    }
    const first = this.disciplines.at(0);
    if (sharedPreliminary && first?.getRawValue()['mode']) await this.saveSharedStage(first);
    await this.tournaments.persistTournament();
    if (movedFrom) await this.deleteStored(movedFrom);
    return tournamentId;
  }

  async prepareForCheckIn(): Promise<string> {
    const tournamentId = await this.saveTournament();
    await this.tournaments.manager.prepareForCheckIn(this.info.getRawValue()['numTablesPlanned'] as number);
    // Stored before the entries page opens, like the save itself: a reload right away must find the check-in.
    await this.tournaments.persistTournament();
    return tournamentId;
  }

  setState(state: TournamentState): void {
    const control = this.info.controls['state'];
    if (control.getRawValue() === state) return;
    control.setValue(state);
    this.infoChanged = true;
  }

  /** The mode's flags, as the pages show them. */
  capabilities(mode: string): ModeCapabilities {
    return modeConfig(mode);
  }

  destroy(): void {
    this.rules.unsubscribe();
    this.rules = new Subscription();
    for (const rules of this.groupRules.values()) rules.unsubscribe();
    this.groupRules.clear();
  }

  private isValid(): boolean {
    return !this.info.invalid && this.disciplines.controls.every((group) => !group.invalid);
  }

  private hasManager(): boolean {
    try {
      return this.tournaments.manager !== undefined;
    } catch {
      return false;
    }
  }

  private triplesAllowed(): boolean {
    return this.config.getFeatureFlags().supportsTriplesEntryType === true;
  }

  private encounterName(num: number): string {
    return this.translate.instant('TOURNAMENT_SETUP-DEFAULT_ENCOUNTER_NAME', { num });
  }

  private currentOptions() {
    return this.tournaments.reader.tournamentById(this.tournaments.tournamentId).options ?? {};
  }

  /** An existing discipline as the form starts it: its latest stage overlaid by that stage's first group. */
  private startOf(discipline: Discipline): DisciplineStart {
    const reader = this.tournaments.reader;
    const stage = reader.latestStageOrNullByDiscipline(discipline._id);
    const group = stage ? reader.groupsByStage(stage._id)[0] : undefined;
    return {
      _id: discipline._id,
      stageId: stage?._id,
      name: discipline.name,
      shortName: discipline.shortName,
      entryType: discipline.entryType,
      mode: group?.tournamentMode ?? stage?.tournamentMode,
      options: stage ? { ...stage.options, ...(group?.options ?? {}) } : this.config.getDefaultStageOptions(),
      preRegistrationLimit: discipline.preRegistrationLimit,
      encounterName: (num) => this.encounterName(num),
    };
  }

  private addDisciplineGroup(start: DisciplineStart, isNew: boolean): DisciplineGroup {
    const group = createDisciplineGroup(start);
    this.disciplines.push(group);
    const rules = startDisciplineRules(group, {
      capabilities: (mode) => modeConfig(mode),
      triplesAllowed: this.triplesAllowed(),
      encounterName: (num) => this.encounterName(num),
      locks: start._id ? this.locksOf(start._id) : undefined,
    });
    rules.add(group.valueChanges.subscribe(() => this.changedGroups.add(group)));
    this.groupRules.set(group, rules);
    if (isNew) this.changedGroups.add(group);
    return group;
  }

  private locksOf(disciplineId: string) {
    const streams = this.tournaments.streams;
    return combineLatest([
      streams.stagesByDiscipline(disciplineId),
      streams.entriesByDiscipline(disciplineId, true),
      streams.preRegistrationsByDiscipline(disciplineId),
    ]).pipe(
      map(([stages, entries, preRegistrations]) => {
        const planned = stages.some((stage) => stage.state === 'planned');
        return { modeAndEntryType: planned && entries.length === 0 && preRegistrations.length === 0, stage: planned };
      }),
    );
  }

  private startInfoRules(): void {
    const field = (name: string) => this.info.controls[name] as FormControl;
    const setEnabled = (control: FormControl, enabled: boolean) => {
      if (enabled && control.disabled) control.enable({ emitEvent: false });
      if (!enabled && control.enabled) control.disable({ emitEvent: false });
    };
    this.rules.add(
      this.disciplines.events.pipe(startWith(undefined)).subscribe(() => {
        setEnabled(field('multiDisciplineTournament'), this.disciplines.length <= 1);
      }),
    );
    this.rules.add(
      field('state')
        .valueChanges.pipe(startWith(field('state').getRawValue()))
        .subscribe((state) => {
          setEnabled(field('numTablesPlanned'), state === 'planned');
          setEnabled(field('id'), state === 'planned');
        }),
    );
    this.rules.add(this.info.valueChanges.subscribe(() => (this.infoChanged = true)));
  }

  private stageName(mode: string): string {
    return this.translate.instant(modeCategory(mode) === 'elimination' ? 'COMMON-ELIMINATION' : 'COMMON-PRELIMINARY_ROUND');
  }

  private async saveDiscipline(group: DisciplineGroup, saveStages: boolean): Promise<void> {
    const value = group.getRawValue() as Record<string, any>;
    const mode = value['mode'] as string | undefined;
    if (!mode) return;
    const manager = this.tournaments.manager;
    const reader = this.tournaments.reader;
    const options = this.convertToStageOptions(group);
    const fields = {
      entryType: value['entryType'],
      name: value['name'],
      shortName: value['shortName'],
      preRegistrationLimit: value['preRegistrationLimit'],
    };
    const disciplineId = value['_id'] as string | undefined;
    if (disciplineId) {
      const stored = reader.disciplineById(disciplineId) as Record<string, unknown>;
      if (Object.entries(fields).some(([key, each]) => stored[key] !== each)) {
        await manager.updateDiscipline(disciplineId, withoutUndefined(fields));
      }
      if (saveStages) {
        const stageId = value['stageId'] as string | undefined;
        if (stageId) await this.updateStage(stageId, mode, options, null);
        else {
          for (const stage of reader.stagesByDiscipline(disciplineId))
            await manager.updateStage(stage._id, { tournamentMode: mode, options });
        }
      }
    } else {
      const extra = withoutUndefined({ preRegistrationLimit: fields.preRegistrationLimit });
      const discipline = saveStages
        ? await manager.addDisciplineWithStage(
            fields.name,
            fields.shortName,
            this.stageName(mode),
            fields.entryType,
            mode,
            options,
            this.defaultStandings(mode),
            extra,
          )
        : await manager.addDiscipline(fields.name, fields.shortName, fields.entryType, extra);
      group.controls['_id'].setValue(discipline._id, { emitEvent: false });
      const stage = reader.latestStageOrNullByDiscipline(discipline._id);
      if (stage) group.controls['stageId'].setValue(stage._id, { emitEvent: false });
    }
    this.changedGroups.delete(group);
    group.markAsPristine();
    group.markAsUntouched();
  }

  /** The mode's standings as the sport configures them, in the engine's record form. */
  private defaultStandings(mode: string): StandingsConfig {
    const config = this.config.getStandingsConfig(mode);
    return { ...config, columns: config.columns.map((column) => ({ ...column })) };
  }

  private async updateStage(stageId: string, mode: string, options: StageOptions, disciplineIds: string[] | null) {
    const stage = this.tournaments.reader.stageById(stageId);
    const standings: StandingsConfig =
      stage.tournamentMode === mode && stage.standingsConfig ? stage.standingsConfig : this.defaultStandings(mode);
    await this.tournaments.manager.updateStageAndGroups(stageId, mode, standings, options, true, disciplineIds);
  }

  /**
   * The shared preliminary replaces the other disciplines' own first stages; refused before anything is written
   * when one of those disciplines already has entries.
   */
  private checkSharedPreliminary(): void {
    const reader = this.tournaments.reader;
    const sharedId = this.disciplines.at(0)?.getRawValue()['stageId'] as string | undefined;
    for (const group of this.disciplines.controls.slice(1)) {
      const disciplineId = group.getRawValue()['_id'] as string | undefined;
      if (!disciplineId) continue;
      const ownStages = reader.stagesByDiscipline(disciplineId).filter((stage) => stage._id !== sharedId);
      if (ownStages.length > 0 && reader.entryIdsByDiscipline(disciplineId, true).length > 0) {
        throw new Error(SHARED_PRELIMINARY_WITH_ENTRIES);
      }
    }
  }

  private async saveSharedStage(first: DisciplineGroup): Promise<void> {
    const reader = this.tournaments.reader;
    const manager = this.tournaments.manager;
    const mode = first.getRawValue()['mode'] as string;
    const options = this.convertToStageOptions(first);
    const disciplineIds = reader.disciplinesByTournament(this.tournaments.tournamentId).map((discipline) => discipline._id);
    const sharedId = first.getRawValue()['stageId'] as string | undefined;
    for (const disciplineId of disciplineIds) {
      for (const stage of reader.stagesByDiscipline(disciplineId)) {
        if (stage._id !== sharedId && stage.state === 'planned') await manager.deleteStage(stage._id);
      }
    }
    if (sharedId) {
      await this.updateStage(sharedId, mode, options, disciplineIds);
      return;
    }
    const stage = await manager.addStage(this.stageName(mode), mode, this.defaultStandings(mode), options, disciplineIds);
    first.controls['stageId'].setValue(stage._id, { emitEvent: false });
  }

  /**
   * A new id: a new tournament under it, every discipline saved into it as new; the old one is deleted once the
   * new one is stored. An id that names another local tournament is refused with a field error.
   */
  private async moveTo(wantedId: string): Promise<string> {
    const id = ownTournamentId(wantedId);
    const control = this.info.controls['id'];
    const taken = (await this.store.getTournamentIdsFromTransactions()).includes(id);
    if (taken) {
      control.setErrors({ taken: true });
      control.markAsDirty();
      throw new Error(INVALID_INFORMATION);
    }
    const oldId = this.tournaments.tournamentId;
    const wizzard = this.tournaments.reader.tournamentById(oldId).wizzard;
    await this.tournaments.newTournament({ id, wizzard });
    control.setValue(id, { emitEvent: false });
    for (const group of this.disciplines.controls) {
      group.controls['_id'].setValue(undefined, { emitEvent: false });
      group.controls['stageId'].setValue(undefined, { emitEvent: false });
      this.changedGroups.add(group);
    }
    return oldId;
  }

  private async deleteStored(tournamentId: string): Promise<void> {
    await this.store.deleteAllTransactions(tournamentId);
    await this.store.deleteTournamentMeta(tournamentId);
    this.log.info(`Tournament ${tournamentId} moved to ${this.tournaments.tournamentId}`);
  }
}

const withoutUndefined = <T extends Record<string, unknown>>(record: T): T =>
  Object.fromEntries(Object.entries(record).filter(([, value]) => value !== undefined)) as T;
