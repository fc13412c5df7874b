import { Dialog } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, computed, effect, inject, input, signal, untracked } from '@angular/core';
import { toObservable, toSignal } from '@angular/core/rxjs-interop';
import { TranslatePipe } from '@ngx-translate/core';
import { of, switchMap } from 'rxjs';

import type { Discipline, DisciplineId, Group, GroupId, Stage, StageId, TournamentId } from '../../engine';
import { modeCategory, modeConfig } from '../../engine/helpers/mode-config';
import { HeaderComponent } from '../../app/shell/header.component';
import { AppConfigService } from '../../config/app-config.service';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { DropdownButtonComponent, type DropdownButtonItem } from '../../ui-kit/buttons/dropdown-button.component';
import { IconButtonComponent } from '../../ui-kit/buttons/icon-button.component';
import { SwitcherComponent, type SwitcherItem } from '../../ui-kit/forms/switcher.component';
import { HeaderActionsComponent } from '../../ui-kit/layout/header-slots.component';
import { SplitPaneComponent } from '../../ui-kit/layout/split-pane.component';
import { disciplineDisplayName } from '../../ui-kit/presentation/discipline-display-name';
import { GroupNameComponent } from '../../ui-kit/presentation/group-name.component';
import { TabComponent, TabsComponent } from '../../ui-kit/tabs/tabs.component';
import { ToastService } from '../../ui-kit/toasts/toast.service';
import { TournamentProvider } from '../../ui-kit/tournament/tournament-provider';
import { CmdKButtonComponent } from '../search/cmd-k-button.component';
import type { OverflowMenuItem } from '../overflow-menu-items';
import { TournamentOverflowMenuComponent } from '../tournament-overflow-menu.component';
import { TournamentManagerAccess } from '../tournament-manager-access';
import { type StageView, ViewStateStore } from '../view-state.store';
import { EliminationComponent } from './elimination.component';
import { withFailureToast } from './failure-toast';
import { PouleViewComponent } from './poule-view.component';
import { RoundListComponent } from './round-list.component';
import { StageActions } from './stage-actions';
import { StageNoticeComponent } from './stage-notice.component';
import { headerActions, stageNotice, type StagePlace } from './stage-page-rules';
import { newRoundAllowed } from './stage-rules';
import { openStandingsSettingsDialog } from './standings/standings-settings-dialog.component';
import { StandingsTableComponent } from './standings/standings-table.component';

type NextStage = 'elimination' | 'poules';

const CREATE_CHOICES: readonly DropdownButtonItem<NextStage>[] = [
  { label: 'TOURNAMENT-HEADER_BTN-CREATE_ELIMINATION', value: 'elimination' },
  { label: 'TOURNAMENT-MENU-NEXT_STAGE_POULES', value: 'poules' },
];

const VIEW_ITEMS: readonly SwitcherItem<StageView>[] = [
  { value: 'tree', icon: 'elimination' },
  { value: 'list', icon: 'list_view' },
];

/** The page of one stage: its rounds beside its standings, or the tree of one of its groups. */
@Component({
  selector: 'app-main',
  imports: [
    ButtonComponent,
    CmdKButtonComponent,
    DropdownButtonComponent,
    EliminationComponent,
    GroupNameComponent,
    HeaderActionsComponent,
    HeaderComponent,
    IconButtonComponent,
    PouleViewComponent,
    RoundListComponent,
    SplitPaneComponent,
    StageNoticeComponent,
    StandingsTableComponent,
    SwitcherComponent,
    TabComponent,
    TabsComponent,
    TournamentOverflowMenuComponent,
    TranslatePipe,
  ],
  providers: [StageActions],
  template: `
    <qor-header
      [headline]="tournamentName()"
      [subHeadline]="disciplineName()"
      [disableTranslation]="true"
      [showHeadline]="!showGroupTabs()"
    >
      @if (showGroupTabs()) {
        <qor-tabs class="group-tabs" tabStyle="colorful" [selectedIndex]="currentTreeIndex()" (selectedIndexChange)="pickGroup($event)">
          @for (group of groups(); track group._id) {
            <qor-tab><qor-group-name [group]="group" /></qor-tab>
          }
        </qor-tabs>
      }
      <qor-header-actions>
        @if (actions(); as actions) {
          @if (actions.search) {
            <app-cmd-k-button />
          }
          @if (actions.switcher) {
            <qor-switcher class="view-switcher" [items]="viewItems" [value]="currentView()" (valueChange)="switchView($event)" />
          }
          @if (actions.menu) {
            <app-tournament-overflow-menu [topItems]="menuItems()" />
          }
          @switch (actions.next) {
            @case ('start-elimination') {
              <qor-button class="start-elimination" label="TOURNAMENT-HEADER_BTN-START_ELIMINATION" (click)="next('elimination')" />
            }
            @case ('create-choice') {
              <qor-dropdown-button class="create-next" [items]="createChoices" (buttonClicked)="next($event)" />
            }
            @case ('create-elimination') {
              <qor-button class="create-elimination" label="TOURNAMENT-HEADER_BTN-CREATE_ELIMINATION" (click)="next('elimination')" />
            }
          }
        }
      </qor-header-actions>
      @if (currentView() === 'tree' && treeShown()) {
        @if (currentGroup(); as group) {
          @if (kind() === 'poules') {
            <app-poule-view class="tree-view" [groupId]="group._id" />
          } @else {
            <app-elimination class="tree-view" [disciplineId]="disciplineId()" [groupId]="group._id" />
          }
        }
      } @else {
        <qor-split-pane
          class="list-view"
          [secondSize]="standingsWidth()"
          [firstMin]="300"
          [secondMin]="285"
          [secondMax]="700"
          (dragEnd)="standingsWidth.set($event)"
        >
          <section qorSplitFirst class="matches">
            <header>
              <h2>{{ 'TOURNAMENT-HEADLINE-MATCHES' | translate }}</h2>
              @if (canAddRound()) {
                <qor-button class="new-round" icon="add" label="TOURNAMENT-BUTTON-NEW_ROUND" (click)="newRound()" />
              }
            </header>
            <app-round-list [stageId]="stageId()" />
          </section>
          <section qorSplitSecond class="standings">
            <header>
              <h2>{{ 'TOURNAMENT-HEADLINE-STANDINGS' | translate }}</h2>
              <qor-icon-button class="standings-settings" icon="tune" size="medium" (click)="openStandingsSettings()" />
            </header>
            <app-standings-table [stageId]="stageId()" />
          </section>
        </qor-split-pane>
      }
      @if (notice(); as notice) {
        <app-stage-notice
          class="notice"
          [notice]="notice"
          [disciplineId]="disciplineId()"
          [stage]="stage()!"
          [disciplineName]="disciplineName()"
        />
      }
    </qor-header>
  `,
  styles: `
    :host {
      display: block;
      height: 100%;
    }
    .notice {
      position: sticky;
      bottom: 16px;
      margin: 0 24px;
    }
    .list-view {
      height: 100%;
      padding: 0 24px;
    }
    section > header {
      display: flex;
      align-items: center;
      justify-content: space-between;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class MainComponent {
  readonly tournamentId = input.required<TournamentId>();
  readonly disciplineId = input.required<DisciplineId>();
  readonly stageId = input.required<StageId>();

  private readonly provider = inject(TournamentProvider);
  private readonly managerAccess = inject(TournamentManagerAccess);
  private readonly viewState = inject(ViewStateStore);
  private readonly toasts = inject(ToastService);
  private readonly dialog = inject(Dialog);
  private readonly stageActions = inject(StageActions);
  private readonly poulesOffered = inject(AppConfigService)
    .getAvailableModes()
    .some((mode) => mode.name === 'poules');

  protected readonly viewItems = VIEW_ITEMS;
  /** Width of the standings pane; the gutter's drag changes it for this page only. */
  protected readonly standingsWidth = signal(440);
  protected readonly currentView = signal<StageView>('list');
  /** The group last picked, kept while the stage lists it. */
  private readonly pickedGroupId = signal<GroupId | undefined>(undefined);

  private readonly stageId$ = toObservable(this.stageId);
  protected readonly stage = toSignal(this.stageId$.pipe(switchMap((id) => this.provider.streams.stageById(id))));
  protected readonly groups = toSignal(this.stageId$.pipe(switchMap((id) => this.provider.streams.groupsByStage(id))), {
    initialValue: [] as Group[],
  });
  private readonly rounds = toSignal(this.stageId$.pipe(switchMap((id) => this.provider.streams.roundIdsByStage(id))), {
    initialValue: [],
  });
  private readonly disciplineStages = toSignal(
    toObservable(this.disciplineId).pipe(switchMap((id) => this.provider.streams.stagesByDiscipline(id))),
    { initialValue: [] as Stage[] },
  );
  private readonly discipline = toSignal<Discipline | null, null>(
    toObservable(this.disciplineId).pipe(switchMap((id) => this.provider.streams.disciplineById(id))),
    { initialValue: null },
  );
  private readonly tournamentState = toSignal(
    toObservable(this.tournamentId).pipe(switchMap((id) => (id ? this.provider.streams.tournamentState(id) : of(null)))),
    { initialValue: null },
  );
  protected readonly kind = computed(() => {
    const stage = this.stage();
    return stage ? modeCategory(stage.tournamentMode) : 'qualifying';
  });
  private readonly multiDiscipline = computed(() => this.provider.reader.disciplinesByTournament(this.tournamentId()).length > 1);
  /** The stage among its discipline's stages; unknown until both are read. */
  private readonly place = computed<StagePlace | null>(() => {
    const stage = this.stage();
    const stages = this.disciplineStages();
    const index = stages.findIndex((each) => each._id === stage?._id);
    if (!stage || index < 0) return null;
    return { kind: this.kind(), state: stage.state, kinds: stages.map((each) => modeCategory(each.tournamentMode)), index };
  });
  private readonly canFinishDiscipline = computed(
    () => this.multiDiscipline() && this.tournamentState() === 'running' && this.discipline()?.finished !== true,
  );
  protected readonly actions = computed(() => {
    const place = this.place();
    return place ? headerActions(place, this.canFinishDiscipline(), this.poulesOffered) : null;
  });
  protected readonly notice = computed(() => {
    const place = this.place();
    const state = this.tournamentState();
    if (!place || !state) return null;
    return stageNotice(place, state, this.discipline()?.finished === true, this.multiDiscipline());
  });
  protected readonly createChoices = CREATE_CHOICES;
  protected readonly menuItems = computed<OverflowMenuItem[]>(() => {
    const menu = this.actions()?.menu;
    if (!menu) return [];
    const stages = this.disciplineStages();
    const items: OverflowMenuItem[] = menu.back.map((entry) => ({
      label: entry.label,
      icon: 'undo',
      choose: () => this.stageActions.openStage(this.disciplineId(), stages[entry.index]),
    }));
    if (menu.endDiscipline) {
      items.push({
        label: 'TOURNAMENT-MENU-END_DISCIPLINE',
        icon: 'tab_close_inactive',
        choose: () => this.stageActions.finishDiscipline(this.disciplineId()),
      });
    }
    return items;
  });
  protected readonly currentTreeIndex = computed(() => {
    const index = this.groups().findIndex((group) => group._id === this.pickedGroupId());
    return Math.max(0, index);
  });
  protected readonly currentGroup = computed(() => this.groups()[this.currentTreeIndex()] ?? null);
  /** Only eliminations and poules are drawn. */
  protected readonly treeShown = computed(() => this.kind() !== 'qualifying');
  protected readonly showGroupTabs = computed(
    () => this.treeShown() && this.groups().length > 1 && this.currentView() === 'tree',
  );
  protected readonly tournamentName = computed(() => this.provider.reader.tournamentById(this.tournamentId()).name ?? '');
  /** The discipline's name where the tournament has several. */
  protected readonly disciplineName = computed(() => {
    const discipline = this.discipline();
    return this.multiDiscipline() && discipline ? disciplineDisplayName(discipline) : '';
  });
  protected readonly canAddRound = computed(() => {
    const stage = this.stage();
    if (!stage) return false;
    return newRoundAllowed({
      state: stage.state,
      capabilities: modeConfig(stage.tournamentMode),
      roundCount: this.rounds().reduce((count, group) => count + group.length, 0),
      preDrawMatches: stage.options.preDrawMatches,
    });
  });

  constructor() {
    effect(() => {
      const disciplineId = this.disciplineId();
      const stageId = this.stageId();
      untracked(() => {
        const stage = this.provider.reader.stageById(stageId);
        const config = modeConfig(stage.tournamentMode);
        this.currentView.set(this.viewState.getTreeViewState(disciplineId, stageId, config.elimination || config.pouleBracket));
        this.pickedGroupId.set(this.viewState.getLastSelectedGroup(disciplineId, stageId));
      });
    });
  }

  protected switchView(view: StageView): void {
    if (view !== 'tree' && view !== 'list') return;
    this.currentView.set(view);
    this.viewState.saveTreeViewState(this.disciplineId(), this.stageId(), view);
  }

  protected pickGroup(index: number): void {
    const group = this.groups()[index];
    this.pickedGroupId.set(group?._id);
    this.viewState.saveLastSelectedGroup(this.disciplineId(), this.stageId(), group?._id);
  }

  protected next(choice: NextStage): Promise<void> {
    const stage = this.stage();
    if (!stage) return Promise.resolve();
    return choice === 'poules'
      ? this.stageActions.createPoules(this.disciplineId(), stage._id)
      : this.stageActions.createElimination(this.disciplineId(), stage);
  }

  protected newRound(): Promise<void> {
    return withFailureToast(this.toasts, () => this.managerAccess.manager.newRound(this.stageId()));
  }

  protected openStandingsSettings(): void {
    openStandingsSettingsDialog(this.dialog, this.stageId());
  }
}
