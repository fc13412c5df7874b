import { ChangeDetectionStrategy, Component, computed, inject, signal } from '@angular/core';
import { takeUntilDestroyed, toObservable, toSignal } from '@angular/core/rxjs-interop';
import { combineLatest, distinctUntilChanged, of, switchMap } from 'rxjs';

import { RouterStateService } from '../../data/router-state/router-state.service';
import { TournamentService } from '../../data/tournament/tournament.service';
import type { Stage, StageId } from '../../engine';
import { disciplineDisplayName } from '../../ui-kit/presentation/discipline-display-name';
import { WindowTabComponent, WindowTabsComponent } from '../../ui-kit/tabs/window-tabs.component';
import { TournamentProvider } from '../../ui-kit/tournament/tournament-provider';
import { MainComponent } from './main.component';
import { CreateEliminationComponent } from './create-elimination/create-elimination.component';
import { CreatePoulesComponent } from './create-poules/create-poules.component';
import { EditGroupsComponent } from './edit-groups/edit-groups.component';
import { CmdKShortcutDirective } from '../search/cmd-k-shortcut.directive';
import { resolveView } from './stage-rules';
import { selectedTabIndex, StageViewState, startViewStates } from './tab-state';

/** A stage's view state in its tournament. */
interface ShownStage extends StageViewState {
  readonly tournamentId: string;
}

/** The address's parameters, each one possibly missing. */
type AddressParams = Partial<Record<'tournamentId' | 'disciplineId' | 'stageId' | 'view', string>>;

/**
 * The discipline page: a tab per active stage when there are several, and the current stage's view. The address's
 * view is corrected where the stage cannot show it; running disciplines are known from the start, and every tab keeps
 * its page while hidden.
 */
@Component({
  selector: 'app-discipline',
  imports: [
    CmdKShortcutDirective,
    CreateEliminationComponent,
    CreatePoulesComponent,
    EditGroupsComponent,
    MainComponent,
    WindowTabComponent,
    WindowTabsComponent,
  ],
  template: `
    @if (tabStages().length > 1) {
      <qor-window-tabs [selectedIndex]="selectedTab()" (selectedIndexChange)="openTab($event)">
        @for (tab of tabs(); track tab.stage._id; let index = $index) {
          @if (index > 0 && index === firstFinishedTab()) {
            <span class="separator"></span>
          }
          <qor-window-tab [class.finished]="tab.finished">{{ tab.label }}</qor-window-tab>
        }
      </qor-window-tabs>
    }
    @for (shown of containers(); track shown.stageId) {
      <div class="stage" appCmdKShortcut [hidden]="shown.stageId !== current()?.stageId">
        @switch (shown.view) {
          @case ('main') {
            <app-main [tournamentId]="shown.tournamentId" [disciplineId]="shown.disciplineId" [stageId]="shown.stageId" />
          }
          @case ('edit-groups') {
            <app-edit-groups [tournamentId]="shown.tournamentId" [disciplineId]="shown.disciplineId" [stageId]="shown.stageId" />
          }
          @case ('create-elimination') {
            <app-create-elimination [tournamentId]="shown.tournamentId" [stageId]="shown.stageId" />
          }
          @case ('create-poules') {
            <app-create-poules [tournamentId]="shown.tournamentId" [stageId]="shown.stageId" />
          }
        }
      </div>
    }
  `,
  styles: `
    :host {
      display: block;
    }
    .separator {
      align-self: stretch;
      width: 1px;
      margin: 8px 4px;
      background: var(--foreground-fg-muted, #888);
    }
    qor-window-tab.finished {
      opacity: 0.6;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class DisciplineComponent {
  private readonly provider = inject(TournamentProvider);
  private readonly tournament = inject(TournamentService);

  protected readonly current = signal<ShownStage | null>(null);
  /** The view state of every stage met, by stage id. */
  private readonly viewStates = signal<ReadonlyMap<StageId, ShownStage>>(new Map());
  /** The last stage shown that was not active; it keeps a tab after the active ones. */
  private readonly extraStageId = signal<StageId | null>(null);
  private started = false;
  private readonly tournamentState = toSignal(
    this.provider.currentTournamentId$.pipe(switchMap((id) => (id ? this.provider.streams.tournamentState(id) : of(null)))),
    { initialValue: null },
  );
  // Finished disciplines go last unless the whole tournament is finished.
  private readonly active = toSignal(
    combineLatest([this.provider.currentTournamentId$, toObservable(this.tournamentState).pipe(distinctUntilChanged())]).pipe(
      switchMap(([id, state]) =>
        id ? this.provider.streams.activeStages(id, { finishedDisciplinesLast: state !== 'finished' }) : of([]),
      ),
    ),
    { initialValue: [] as Stage[] },
  );
  /** The active stages, and the extra stage at the end when it is not one of them. */
  protected readonly tabStages = computed(() => {
    const stages = this.active();
    const extraId = this.extraStageId();
    const extra = extraId && !stages.some((stage) => stage._id === extraId) ? this.provider.reader.stageOrNullById(extraId) : null;
    return extra ? [...stages, extra] : stages;
  });
  /** A container per tab whose stage has a view state; hidden ones stay alive. */
  protected readonly containers = computed(() => {
    const states = this.viewStates();
    return this.tabStages().flatMap((stage) => states.get(stage._id) ?? []);
  });
  /** Each tab's label, and whether all its disciplines are finished while the tournament still runs. */
  protected readonly tabs = computed(() => {
    const reader = this.provider.reader;
    const tournamentFinished = this.tournamentState() === 'finished';
    return this.tabStages().map((stage) => {
      const disciplines = reader.disciplinesByIds(stage.disciplineIds);
      const label =
        disciplines.length === 1 ? disciplineDisplayName(disciplines[0]) : disciplines.map((each) => each.shortName).join(',');
      const finished = !tournamentFinished && disciplines.length > 0 && disciplines.every((each) => each.finished);
      return { stage, label, finished };
    });
  });
  protected readonly firstFinishedTab = computed(() => this.tabs().findIndex((tab) => tab.finished));
  protected readonly selectedTab = computed(() =>
    selectedTabIndex(this.active(), this.current(), this.tabStages().length > this.active().length),
  );

  constructor() {
    inject(RouterStateService)
      .state$.pipe(takeUntilDestroyed())
      .subscribe(({ params }) => void this.show(params as AddressParams));
  }

  protected openTab(index: number): void {
    const stage = this.tabStages()[index];
    if (!stage || stage._id === this.current()?.stageId) return;
    const tournamentId = this.current()?.tournamentId;
    if (!tournamentId) return;
    const known =
      this.viewStates().get(stage._id) ??
      this.record({ tournamentId, disciplineId: stage.disciplineIds[0], stageId: stage._id, view: resolveView(stage.state, null) });
    void this.tournament.navigate.toDisciplineView(known.disciplineId, known.stageId, known.view);
  }

  private async show({ tournamentId, disciplineId, stageId, view }: AddressParams): Promise<void> {
    if (!tournamentId) return;
    if (!this.started) this.recordRunningDisciplines(tournamentId);
    if (!disciplineId || !stageId) return;
    const stage = this.provider.reader.stageOrNullById(stageId);
    if (!stage) return;
    if (!this.active().some((each) => each._id === stageId)) this.extraStageId.set(stageId);
    const resolved = resolveView(stage.state, view);
    const shown = this.record({ tournamentId, disciplineId, stageId, view: resolved });
    if (resolved !== view) {
      await this.tournament.navigate.toDisciplineView(disciplineId, stageId, resolved);
      return;
    }
    this.current.set(shown);
  }

  /** Before the first address: each running discipline's latest stage, so its tab opens where it stands. */
  private recordRunningDisciplines(tournamentId: string): void {
    this.started = true;
    const reader = this.provider.reader;
    const states = startViewStates(reader.runningDisciplinesByTournament(tournamentId), (id) =>
      reader.latestStageOrNullByDiscipline(id, false),
    );
    for (const state of states) this.record({ tournamentId, ...state });
  }

  private record(shown: ShownStage): ShownStage {
    this.viewStates.update((states) => new Map(states).set(shown.stageId, shown));
    return shown;
  }
}
