import { signal } from '@angular/core';
import { asapScheduler, combineLatest, observeOn, type Subscription } from 'rxjs';

import { PlayerEntryMapper } from '../../data/players/player-entry-mapper';
import type { PlayerItem } from '../../data/players/player-item';
import type { BucketAssignment, Discipline, Entry } from '../../engine';
import type { SearchController } from '../../search/search-controller';
import type { BucketSearchItem, DisciplineSearchItem, SearchItem } from '../../search/search-item';
import { SearchItems } from '../../search/search-items';
import { createSearchSource, excludeIds, type SearchSource, withFixedItems, withHeader } from '../../search/search-source';
import { buildSlots, type DisciplineAssignmentDraft, type EntrySlots, hasNoPartner } from './discipline-assignment-draft';
import { type EntryFlowConfig, entryFlowConfig, INITIAL_ENTRY_FLOW_CONFIG, requiredPlayersForTeam } from './entry-flow-config';
import {
  bucketCategoriesOf,
  bucketOptions,
  type CountedSource,
  disciplineOption,
  playerBase,
  preRegistrationBase,
} from './entry-flow-sources';
import type { EntryFlowStrategy, EntryFlowTournament } from './entry-flow-strategy';
import { TEAM_INCOMPLETE } from './check-in-entry-strategy';

export type EntryFlowState = 'player-search' | 'player-options' | 'partner-search' | 'select-discipline' | 'select-bucket';

export const ALREADY_REGISTERED = 'CHECK_IN-ERROR-PLAYER_NAME_ALREADY_IN_TOURNAMENT';
export const LATE_CHECK_IN_NOT_POSSIBLE = 'QOR_CORE-ERROR-LATE_CHECK_IN_NOT_POSSIBLE';
export { TEAM_INCOMPLETE };

/** The services of the flow; names and texts come from the page so the flow stays free of injection. */
export interface EntryFlowServices {
  tournament: EntryFlowTournament;
  translate(key: string, params?: Record<string, unknown>): string;
  teamName(players: readonly PlayerItem[]): string;
  entryName(entry: Entry): string;
  /** The error as a toast, translated. */
  errorToast(text: string): void;
}

interface HistoryStep {
  state: EntryFlowState;
  selection: PlayerItem[];
  bucketIndex: number;
}

interface Entering {
  push: boolean;
  cut: boolean;
}

const STEP: Entering = { push: true, cut: true };
const NO_STEP: Entering = { push: false, cut: true };

const NO_DATABASE_COMMAND = SearchItems.command('no-database', { icon: 'link_off', label: 'CHECK_IN-COMMAND-ENTRY_NO_DATABASE', classes: ['muted'] });
const SAVE_COMMAND = SearchItems.command('save-assignments', { icon: 'how_to_reg', label: 'CHECK_IN-COMMAND-SAVE_ASSIGNMENTS' });
const REMOVE_FROM_TOURNAMENT_COMMAND = SearchItems.command('remove-from-tournament', {
  icon: 'delete',
  label: 'CHECK_IN-COMMAND-ENTRY_REMOVE_FROM_TOURNAMENT',
});

/**
 * The keyboard dialogue behind the entry field: a player, the partners a team needs, the disciplines and buckets,
 * then the save. The states keep a history so that Escape steps back; what differs between checking in and
 * pre-registering lies in the strategy.
 */
export class EntryFlowController {
  private readonly subscriptions: Subscription[] = [];
  private readonly stateValue = signal<EntryFlowState>('player-search');
  private readonly configValue = signal<EntryFlowConfig>(INITIAL_ENTRY_FLOW_CONFIG);
  private readonly selectedValue = signal<PlayerItem[]>([]);

  readonly state = this.stateValue.asReadonly();
  readonly config = this.configValue.asReadonly();
  readonly selectedPlayers = this.selectedValue.asReadonly();

  private history: HistoryStep[] = [];
  private enteredWith: PlayerItem[] = [];
  private disciplines: Discipline[] = [];
  private selectedDiscipline: Discipline | undefined;
  private usedEntryIdsForDiscipline = new Set<string>();
  private currentBucketCategoryIndex = 0;
  private selectedBuckets: BucketAssignment[] = [];
  private playerDbActive = false;
  private dbPlayers: PlayerItem[] = [];
  private readonly savedNames = new Map<string, PlayerItem>();
  private preRegistrationEntries: Entry[] = [];
  private slots: EntrySlots = { open: [], checkedIn: [] };
  private playerBaseValue: CountedSource;
  private preRegistrationBaseValue: CountedSource;

  constructor(
    private readonly model: SearchController,
    private readonly strategy: EntryFlowStrategy,
    private readonly services: EntryFlowServices,
  ) {
    const { reader, streams, tournamentId } = services.tournament;
    this.disciplines = reader.disciplinesByTournament(tournamentId);
    this.playerBaseValue = this.buildPlayerBase();
    this.preRegistrationBaseValue = this.buildPreRegistrationBase();
    this.applyConfig(entryFlowConfig(reader.tournamentById(tournamentId), this.disciplines, reader));
    this.subscriptions.push(
      // Handled after the engine's own call has returned: the handlers read the engine again.
      combineLatest([streams.tournament(tournamentId), streams.disciplines(tournamentId)])
        .pipe(observeOn(asapScheduler))
        .subscribe(([tournament, disciplines]) => {
          this.disciplines = disciplines;
          if (tournament) this.applyConfig(entryFlowConfig(tournament, disciplines, reader));
          this.applyDisciplines();
        }),
    );
    if (strategy.preRegistrationEntries$) {
      this.subscriptions.push(
        strategy.preRegistrationEntries$.pipe(observeOn(asapScheduler)).subscribe((entries) => {
          this.preRegistrationEntries = entries;
          this.preRegistrationBaseValue = this.buildPreRegistrationBase();
          if (this.state() === 'player-search') this.refreshSources();
        }),
      );
    }
    this.initState();
    model.loading.set(false);
  }

  /** The players of the enabled databases; none while the user has enabled none. */
  setPlayerDbs(players: readonly PlayerItem[]): void {
    this.dbPlayers = [...players];
    this.playerBaseValue = this.buildPlayerBase();
    this.preRegistrationBaseValue = this.buildPreRegistrationBase();
    this.playerDbActive = this.basesEmpty() ? false : this.config().playerInputPossible;
    if (this.state() === 'partner-search' || this.state() === 'player-search') this.refreshSources();
  }

  /** The field's choice; an error is raised on the field and nothing is written then. */
  async selectOption(query: string, item: SearchItem): Promise<void> {
    this.model.clearError();
    switch (item.renderer) {
      case 'db-player':
      case 'player-name':
        return this.choosePlayer(item.data);
      case 'pre-registration-entry':
        return this.choosePreRegistration(item.data);
      case 'pre-registration-no-partner':
        return this.chooseNoPartner();
      case 'discipline':
        return this.chooseDiscipline(item);
      case 'bucket':
        return this.chooseBucket(item);
      case 'command':
        return this.runCommand(item.id, query);
    }
  }

  goBack(): void {
    this.model.clearError();
    const step = this.history.pop();
    if (!step) return this.initState();
    this.selectedValue.set([...step.selection]);
    if (step.state === 'player-search') return this.initState();
    if (step.state === 'select-bucket') {
      // The earlier categories stay steps of their own.
      this.selectedBuckets = this.selectedBuckets.slice(0, step.bucketIndex);
      return this.enter('select-bucket', { push: false, cut: false }, step.bucketIndex);
    }
    this.enter(step.state, NO_STEP);
  }

  /** Members a team of the discipline needs (by default the selected one). */
  requiredPlayersForTeam(discipline: Discipline | undefined = this.selectedDiscipline): number {
    return requiredPlayersForTeam(this.services.tournament.reader, discipline, this.config());
  }

  destroy(): void {
    for (const subscription of this.subscriptions) subscription.unsubscribe();
  }

  private async runCommand(id: string, query: string): Promise<void> {
    switch (id) {
      case 'no-database':
        if (query.trim() === '') return;
        return this.choosePlayer(SearchItems.fromTypedText(query).data, true);
      case 'remove':
        return this.remove();
      case 'remove-from-tournament':
        return this.removeFromTournament();
      case 'save-assignments':
        await this.persist();
        return this.initState();
      default:
        throw new Error(`Unknown command ${id}`);
    }
  }

  /** A typed name that is registered already is refused: it is new text, not a pick of the existing entry. */
  private async choosePlayer(player: PlayerItem, typed = false): Promise<void> {
    const config = this.config();
    const from = this.state();
    this.selectedValue.update((selected) => [...selected, player]);
    if (from === 'player-search') this.buildSlots();
    const registrations = this.strategy.registrationsForDuplicateCheck(player._id);
    const selectedCount = this.selectedPlayers().length;
    if (config.sdc) {
      if (registrations.length > 0) {
        if (this.strategy.mode === 'check-in' && config.multiDiscipline) return this.entryStep(true, false);
        this.selectedValue.set(this.strategy.existingRegistrationPlayers(this.slots.open, this.slots.checkedIn));
        return this.enter(this.strategy.mode === 'pre-registration' && config.multiDiscipline ? 'select-discipline' : 'player-options');
      }
      // With one discipline there is nothing to choose: a complete team goes in at once.
      if (selectedCount === config.playersPerTeam) return this.entryStep(config.multiDiscipline, !config.multiDiscipline);
    } else if (config.multiDiscipline && !this.selectedDiscipline) {
      return this.enter('select-discipline');
    }
    const discipline = this.selectedDiscipline;
    if (discipline && registrations.some((registration) => registration.disciplineId === discipline._id)) {
      if (selectedCount > 1 || !this.playerDbActive || typed) return this.dropLast(ALREADY_REGISTERED);
      return this.enter('player-options');
    }
    const teams = discipline?.entryType === 'byp' || config.globalEntryType === 'byp';
    if ((from === 'player-search' || from === 'partner-search') && teams && selectedCount < this.requiredPlayersForTeam()) {
      return this.enter('partner-search', { push: from === 'player-search', cut: true });
    }
    if (this.usedEntryIdsForDiscipline.has(player._id)) return this.enter('player-options');
    return this.entryStep(false, true);
  }

  private async entryStep(force: boolean, add: boolean): Promise<void> {
    const discipline = this.selectedDiscipline;
    if (!discipline) return this.enter('select-discipline');
    if (add) this.place(discipline);
    if (this.hasBuckets(discipline)) return this.startBuckets();
    if (this.config().multiDiscipline) return this.enter('select-discipline', NO_STEP);
    if (force) return this.enter('select-discipline');
    await this.persist();
    this.initState();
  }

  private async chooseDiscipline(item: DisciplineSearchItem): Promise<void> {
    const slot = [...this.slots.open, ...this.slots.checkedIn].find((candidate) => (candidate.assignmentId ?? candidate.discipline._id) === item.id);
    if (!slot || slot.disabled) return;
    const discipline = slot.discipline;
    this.selectedDiscipline = discipline;
    if (this.config().sdc) {
      for (const other of [...this.slots.open, ...this.slots.checkedIn]) other.players = other === slot ? [...this.selectedPlayers()] : [];
      if (this.hasBuckets(discipline)) return this.startBuckets();
      await this.persist();
      return this.initState();
    }
    if (item.data.selected) return this.enter('player-options');
    if (discipline.entryType === 'byp' && this.selectedPlayers().length < this.requiredPlayersForTeam(discipline)) {
      return this.enter('partner-search');
    }
    this.place(discipline);
    if (this.hasBuckets(discipline)) return this.startBuckets();
    this.enter('select-discipline', NO_STEP);
  }

  private async chooseBucket(item: BucketSearchItem): Promise<void> {
    const discipline = this.selectedDiscipline!;
    this.selectedBuckets.push({ categoryId: item.data.categoryId, bucketId: item.data.bucketId ?? '' });
    const categories = bucketCategoriesOf(this.services.tournament.reader.latestStageOrNullByDiscipline(discipline._id));
    if (this.currentBucketCategoryIndex + 1 < categories.length) {
      // Each category is a step of its own: back returns to the one before.
      return this.enter('select-bucket', { push: true, cut: false }, this.currentBucketCategoryIndex + 1);
    }
    const slot = this.slotWithPlayers(discipline);
    if (slot) slot.bucketAssignments = [...this.selectedBuckets];
    if (this.config().sdc || !this.config().multiDiscipline) {
      await this.persist();
      return this.initState();
    }
    this.enter('select-discipline', NO_STEP);
  }

  private async choosePreRegistration(entry: Entry): Promise<void> {
    const { reader } = this.services.tournament;
    const multi = this.config().multiDiscipline;
    if (entry.type === 'team') {
      const ids = (entry.players ?? []).filter((id): id is string => !!id);
      const members = ids.map((id) => reader.entryOrNullById(id));
      const open = members.some((member) => !member || member.type === 'pre-registration-no-partner');
      if (open || multi) {
        const named = members.filter((member): member is Entry => !!member && member.type !== 'pre-registration-no-partner');
        this.selectedValue.set(named.map((member) => PlayerEntryMapper.fromEntry(member)!));
        this.buildSlots();
        return this.enter(multi ? 'select-discipline' : 'partner-search');
      }
    } else if (multi) {
      this.selectedValue.set([PlayerEntryMapper.fromEntry(entry)!]);
      this.buildSlots();
      return this.enter('select-discipline');
    }
    if (this.selectedDiscipline) await this.strategy.completePreRegistration(this.selectedDiscipline, entry);
    this.afterPersist();
    this.initState();
  }

  private async chooseNoPartner(): Promise<void> {
    const config = this.config();
    const selected = this.selectedPlayers();
    if (config.sdc) {
      const missing = Math.max(config.playersPerTeam - selected.length, 1);
      this.selectedValue.set([...selected, ...Array.from({ length: missing }, () => PlayerEntryMapper.fromNoPartner())]);
      return this.enter('select-discipline');
    }
    const discipline = this.selectedDiscipline;
    const slot = discipline && this.openSlotOf(discipline);
    if (!slot) return this.raise(LATE_CHECK_IN_NOT_POSSIBLE);
    const missing = Math.max(this.requiredPlayersForTeam(discipline) - selected.length, 1);
    slot.players = [...selected, ...Array.from({ length: missing }, () => PlayerEntryMapper.fromNoPartner())];
    slot.incomplete = true;
    return this.entryStep(false, false);
  }

  private async remove(): Promise<void> {
    const discipline = this.selectedDiscipline;
    const slot = discipline && this.slotWithPlayers(discipline);
    if (!slot) throw new Error('No assignments found');
    slot.players = [];
    if (!this.config().multiDiscipline) await this.persist();
    this.goBack();
  }

  private async removeFromTournament(): Promise<void> {
    const all = [...this.slots.open, ...this.slots.checkedIn];
    if (all.length > 0) {
      for (const slot of all) slot.players = [];
      await this.persist();
    }
    this.goBack();
  }

  /** The selection into the discipline's open slot; a refusal leaves the slot as it was. */
  private place(discipline: Discipline): boolean {
    const slot = this.openSlotOf(discipline);
    if (!slot) {
      this.raise(LATE_CHECK_IN_NOT_POSSIBLE);
      return false;
    }
    const total = this.requiredPlayersForTeam(discipline);
    if (this.selectedPlayers().length < total) {
      this.raise(TEAM_INCOMPLETE, { total });
      return false;
    }
    slot.players = this.selectedPlayers().slice(0, total);
    slot.incomplete = hasNoPartner(slot.players);
    return true;
  }

  private async persist(): Promise<void> {
    const config = this.config();
    await this.strategy.persistAssignments({
      open: this.slots.open,
      checkedIn: this.slots.checkedIn,
      selectedPlayers: this.selectedPlayers(),
      playersPerTeam: config.playersPerTeam,
      playerDbActive: this.playerDbActive,
      requiredPlayersForTeam: (discipline) => this.requiredPlayersForTeam(discipline),
      onNameEntrySaved: (player) => {
        if (this.savedNames.has(player._id)) return;
        this.savedNames.set(player._id, player);
        this.playerBaseValue = this.buildPlayerBase();
      },
      raiseError: (key, params) => this.raise(key, params),
    });
    this.afterPersist();
  }

  private afterPersist(): void {
    this.slots = { open: [], checkedIn: [] };
    this.playerBaseValue = this.buildPlayerBase();
    this.preRegistrationBaseValue = this.buildPreRegistrationBase();
  }

  private initState(): void {
    this.playerDbActive = this.basesEmpty() ? false : this.config().playerInputPossible;
    this.history = [];
    this.selectedValue.set([]);
    this.selectedDiscipline = this.disciplines.length === 1 ? this.disciplines[0] : undefined;
    this.usedEntryIdsForDiscipline = new Set();
    this.enter('player-search', NO_STEP);
  }

  private enter(state: EntryFlowState, how: Entering = STEP, bucketIndex = this.currentBucketCategoryIndex): void {
    const from = this.state();
    if (how.push) this.history.push({ state: from, selection: [...this.enteredWith], bucketIndex: this.currentBucketCategoryIndex });
    if (how.cut) {
      const at = this.history.map((step) => step.state).lastIndexOf(state);
      if (at !== -1) this.history = this.history.slice(0, at);
    }
    this.currentBucketCategoryIndex = bucketIndex;
    if (state === 'select-discipline') {
      this.selectedDiscipline = undefined;
      const partnersChosen = from === 'partner-search' || from === 'select-bucket';
      if (!this.config().sdc && partnersChosen) this.selectedValue.update((selected) => selected.slice(0, 1));
    }
    if (state === 'select-discipline' && this.config().sdc && this.strategy.mode === 'check-in' && this.slots.checkedIn[0]) {
      this.selectedValue.set([...this.slots.checkedIn[0].players]);
    }
    if (state === 'partner-search') {
      this.usedEntryIdsForDiscipline = new Set(this.strategy.partnerSearchBlacklist(this.config().sdc, this.selectedDiscipline));
    }
    this.stateValue.set(state);
    this.enteredWith = [...this.selectedPlayers()];
    // The query starts over; an error raised by the choice that led here stays until the next one.
    this.model.setSources(this.sourcesOf(state));
    this.model.setQuery('');
    this.model.selectRowWhere(() => true);
    this.afterSources(state);
    this.updateTexts();
  }

  private startBuckets(): void {
    this.selectedBuckets = [];
    this.enter('select-bucket', STEP, 0);
  }

  /** New lists under way: the sources change, the query stays. */
  private refreshSources(): void {
    this.model.setSources(this.sourcesOf(this.state()));
  }

  private sourcesOf(state: EntryFlowState): SearchSource[] {
    const config = this.config();
    switch (state) {
      case 'player-search':
        this.model.panelEnabled.set(true);
        return [this.preRegistrationBaseValue.source, this.players()];
      case 'partner-search': {
        // Shown without a database too: the no-database option is how a typed partner is taken.
        this.model.panelEnabled.set(true);
        const excluded = new Set([...this.usedEntryIdsForDiscipline, ...this.selectedPlayers().map((player) => player._id)]);
        const partners = excludeIds(this.players(), excluded);
        if (!this.strategy.allowsNoPartner) return [partners];
        return [withFixedItems(partners, [{ item: SearchItems.noPartner(), visibility: 'empty-query-only' }])];
      }
      case 'player-options': {
        this.model.panelEnabled.set(true);
        const label = config.multiDiscipline
          ? this.services.translate('CHECK_IN-COMMAND-ENTRY_REMOVE_FROM_MULTI_DISCIPLINE', { discipline: this.selectedDiscipline?.name ?? '' })
          : this.services.translate('CHECK_IN-COMMAND-ENTRY_REMOVE_FROM_DISCIPLINE');
        return [createSearchSource('player-options', [SearchItems.command('remove', { icon: 'delete', label })])];
      }
      case 'select-discipline':
        this.model.panelEnabled.set(true);
        return config.sdc ? this.sdcDisciplineSources() : this.disciplineSources();
      case 'select-bucket':
        this.model.panelEnabled.set(true);
        return this.bucketSources();
    }
  }

  private disciplineSources(): SearchSource[] {
    const option = (slot: DisciplineAssignmentDraft, open: boolean) => disciplineOption(slot, open, (players) => this.services.teamName(players));
    const checkedIn = this.strategy.mode === 'check-in' ? this.slots.checkedIn : [];
    return [
      createSearchSource('open-disciplines', this.slots.open.map((slot) => option(slot, true)), {
        header: this.services.translate('CHECK_IN-SEARCH_FIELD_LIST_HEADER-open-discipline'),
      }),
      createSearchSource('checked-in-disciplines', checkedIn.map((slot) => option(slot, false)), {
        header: this.services.translate('CHECK_IN-SEARCH_FIELD_LIST_HEADER-checked-in-discipline'),
      }),
      this.commands(SAVE_COMMAND),
    ];
  }

  private sdcDisciplineSources(): SearchSource[] {
    const checkIn = this.strategy.mode === 'check-in';
    const order = new Map(this.disciplines.map((discipline, at) => [discipline._id, at]));
    const slots = [
      ...this.slots.open.map((slot) => ({ slot, open: true })),
      ...(checkIn ? this.slots.checkedIn.map((slot) => ({ slot, open: false })) : []),
    ];
    slots.sort((a, b) => (order.get(a.slot.discipline._id) ?? 0) - (order.get(b.slot.discipline._id) ?? 0));
    const items = slots.map(({ slot, open }) => disciplineOption(slot, open, (players) => this.services.teamName(players)));
    return [
      createSearchSource('sdc-disciplines', items, { header: this.services.translate('CHECK_IN-SEARCH_FIELD_LIST_HEADER-change-discipline') }),
      this.commands(REMOVE_FROM_TOURNAMENT_COMMAND),
    ];
  }

  private commands(command: SearchItem): SearchSource {
    return withFixedItems(createSearchSource('discipline-commands', []), [], [{ item: this.translated(command), visibility: 'always' }]);
  }

  private bucketSources(): SearchSource[] {
    const discipline = this.selectedDiscipline;
    const stage = discipline && this.services.tournament.reader.latestStageOrNullByDiscipline(discipline._id);
    const category = bucketCategoriesOf(stage)[this.currentBucketCategoryIndex];
    if (!category) return [];
    return [
      createSearchSource(`buckets:${category.categoryId}`, bucketOptions(category, this.services.translate('COMMON-NOT_SET')), {
        header: this.services.translate(`COMMON-BUCKET_CATEGORIES-${category.categoryId}`),
      }),
    ];
  }

  private afterSources(state: EntryFlowState): void {
    if (state !== 'select-discipline') return;
    if (this.config().sdc) {
      const chosen = this.slotWithPlayers();
      if (chosen) this.model.selectRowWhere((row) => row.item.id === (chosen.assignmentId ?? chosen.discipline._id));
    } else if (this.history.length === 0 || this.slots.open.some((slot) => slot.players.length > 0 && !slot.incomplete)) {
      this.model.selectLastItemRow();
    }
  }

  private updateTexts(): void {
    const { translate } = this.services;
    const state = this.state();
    const selected = this.selectedPlayers().length;
    const total = this.requiredPlayersForTeam();
    const nth = state === 'partner-search' && total > 2;
    const params = { current: selected + 1, total };
    this.model.icon.set(this.history.length > 0 ? 'arrow_back' : 'search');
    this.model.placeholder.set(
      nth ? translate('CHECK_IN-SEARCH_FIELD_PLACEHOLDER-partner-search-NTH', params) : translate(`CHECK_IN-SEARCH_FIELD_PLACEHOLDER-${state}`),
    );
    const discipline = this.selectedDiscipline;
    const slot = discipline && this.slotWithPlayers(discipline);
    this.model.header.set(
      state === 'player-options' && this.config().multiDiscipline && discipline
        ? `[${discipline.shortName}] ${slot ? this.services.teamName(slot.players) : discipline.name}`
        : this.services.teamName(this.selectedPlayers()),
    );
  }

  private listHeader(): string {
    const { translate } = this.services;
    const state = this.state();
    const total = this.requiredPlayersForTeam();
    const discipline = this.selectedDiscipline;
    if (state === 'partner-search' && total > 2) {
      return translate('CHECK_IN-SEARCH_FIELD_LIST_HEADER-partner-search-NTH', { current: this.selectedPlayers().length + 1, total });
    }
    if (state === 'partner-search' && this.config().multiDiscipline && discipline) {
      const { shortName, name } = discipline;
      return translate('CHECK_IN-SEARCH_FIELD_LIST_HEADER-partner-search-MULTIPLE-DISCIPLINES', { shortName, name });
    }
    return translate(`CHECK_IN-SEARCH_FIELD_LIST_HEADER-${state}`);
  }

  /** The player base under the state's list header, with the no-database command while something is typed. */
  private players(): SearchSource {
    return withFixedItems(withHeader(this.playerBaseValue.source, this.listHeader()), [], [
      { item: this.translated(NO_DATABASE_COMMAND), visibility: 'query-only' },
    ]);
  }

  private translated(command: SearchItem): SearchItem {
    if (command.renderer !== 'command') return command;
    return { ...command, data: { ...command.data, label: this.services.translate(command.data.label) } };
  }

  private applyConfig(config: EntryFlowConfig): void {
    const active = this.playerDbActive || this.playerBaseValue.size > 0;
    this.configValue.set(config);
    if (active) this.playerDbActive = config.playerInputPossible;
    this.model.headerEnabled.set(!(config.sdc && config.globalEntryType === 'byp'));
  }

  private applyDisciplines(): void {
    if (this.disciplines.length === 1) this.selectedDiscipline = this.disciplines[0];
    else if (this.selectedDiscipline && !this.disciplines.some((discipline) => discipline._id === this.selectedDiscipline!._id)) {
      this.selectedDiscipline = undefined;
    }
    if (this.state() === 'player-search') this.refreshSources();
  }

  private buildSlots(): void {
    this.slots = buildSlots(this.services.tournament.reader, this.disciplines, this.strategy, this.selectedPlayers());
  }

  private openSlotOf(discipline: Discipline): DisciplineAssignmentDraft | undefined {
    return this.slots.open.find((slot) => slot.discipline._id === discipline._id);
  }

  /** The slot of the discipline that holds the entry (checked-in first), or the first slot with players. */
  private slotWithPlayers(discipline?: Discipline): DisciplineAssignmentDraft | undefined {
    const all = [...this.slots.checkedIn, ...this.slots.open];
    if (!discipline) return all.find((slot) => slot.players.length > 0);
    const inDiscipline = all.filter((slot) => slot.discipline._id === discipline._id);
    return inDiscipline.find((slot) => slot.players.length > 0) ?? inDiscipline[0];
  }

  private hasBuckets(discipline: Discipline): boolean {
    return bucketCategoriesOf(this.services.tournament.reader.latestStageOrNullByDiscipline(discipline._id)).length > 0;
  }

  private buildPlayerBase(): CountedSource {
    return playerBase(this.dbPlayers, this.strategy.tournamentNamedPlayers(), this.savedNames.values());
  }

  private buildPreRegistrationBase(): CountedSource {
    const completed = new Set(this.strategy.completedPreRegistrationEntryIds());
    const header = this.services.translate('CHECK_IN-SEARCH_FIELD_LIST_HEADER-pre-registrations');
    return preRegistrationBase(this.preRegistrationEntries, completed, (entry) => this.services.entryName(entry), header);
  }

  private basesEmpty(): boolean {
    return this.playerBaseValue.size === 0 && this.preRegistrationBaseValue.size === 0;
  }

  private dropLast(key: string): void {
    this.selectedValue.update((selected) => selected.slice(0, -1));
    this.raise(key);
  }

  private raise(key: string, params: Record<string, unknown> = {}): void {
    this.model.raiseError({ code: key, messageKey: key, params, severity: 'error' });
    this.services.errorToast(this.services.translate(key, params));
  }
}
