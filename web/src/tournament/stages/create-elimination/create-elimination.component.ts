import { ChangeDetectionStrategy, Component, computed, DestroyRef, inject, input, OnInit, signal } from '@angular/core';
import { takeUntilDestroyed } from '@angular/core/rxjs-interop';
import { TranslatePipe, TranslateService } from '@ngx-translate/core';
import { debounceTime, merge } from 'rxjs';

import { HeaderComponent } from '../../../app/shell/header.component';
import { AppConfigService } from '../../../config/app-config.service';
import { TournamentService } from '../../../data/tournament/tournament.service';
import { type Match, SeedingService, type StageId, type TournamentId } from '../../../engine';
import { LoggerFactory } from '../../../engine/logging/logger-factory';
import { ButtonComponent } from '../../../ui-kit/buttons/button.component';
import { CREATION_PREVIEW_OPTION_SET, eliminationBoxHeight, EliminationTreeOptions } from '../../../ui-kit/elimination-tree/elimination-tree-options';
import { HeaderActionsComponent } from '../../../ui-kit/layout/header-slots.component';
import { TabComponent, TabsComponent } from '../../../ui-kit/tabs/tabs.component';
import { ToastService } from '../../../ui-kit/toasts/toast.service';
import { WizzardService } from '../../setup/wizards/wizzard.service';
import { TournamentOverflowMenuComponent } from '../../tournament-overflow-menu.component';
import { CreateTreesFormComponent } from './create-trees-form.component';
import { EliminationTreePreviewComponent } from './elimination-tree-preview.component';
import { EliminationTreesForm } from './elimination-trees-form';
import { initialTreeConfig } from './initial-tree-config';
import { previewMatches } from './preview-matches';
import { seedRequest, treeSeed, type TreeSeed } from './tree-seeds';

/** What the preview draws for one tree. */
interface PreviewTree {
  matches: Match[][];
  options: EliminationTreeOptions;
}

/**
 * Turns a finished stage's standings into knock-out trees, per discipline of the stage, with a live preview of the
 * selected tree. Nothing is recorded before "Start Elimination".
 */
@Component({
  selector: 'app-create-elimination',
  imports: [
    ButtonComponent,
    CreateTreesFormComponent,
    EliminationTreePreviewComponent,
    HeaderActionsComponent,
    HeaderComponent,
    TabComponent,
    TabsComponent,
    TournamentOverflowMenuComponent,
    TranslatePipe,
  ],
  template: `
    <qor-header headline="TOURNAMENT_SETUP-HEADER-CREATE_ELIMINATION" [showBackButton]="true" (back)="back()">
      <qor-header-actions>
        <app-tournament-overflow-menu />
        <qor-button
          class="start-elimination"
          label="TOURNAMENT_SETUP-HEADER_BTN-START_ELIMINATION"
          appearance="primary"
          color="primary"
          [disabled]="!!invalidReason() || starting()"
          (click)="start()"
        />
      </qor-header-actions>
      <div class="columns">
        <section class="settings">
          @if (invalidReason(); as reason) {
            <p class="invalid">{{ reason.key | translate: reason.params }}</p>
          }
          @for (form of forms(); track form.discipline._id) {
            <app-create-trees-form [form]="form" [singlePlayer]="singlePlayer()" [sharedPreliminary]="forms().length > 1" />
          }
        </section>
        <section class="preview">
          <h2>{{ 'TOURNAMENT_SETUP-HEADER-ELIMINATION_PREVIEW' | translate }}</h2>
          @if (forms().length > 1) {
            <qor-tabs class="discipline-tabs" [selectedIndex]="disciplineIndex()" (selectedIndexChange)="pickDiscipline($event)">
              @for (form of forms(); track form.discipline._id) {
                <qor-tab>[{{ form.discipline.shortName }}] {{ form.discipline.name }}</qor-tab>
              }
            </qor-tabs>
          }
          @if (treeNames().length > 1) {
            <qor-tabs class="tree-tabs" [selectedIndex]="treeIndex()" (selectedIndexChange)="treeIndex.set($event)">
              @for (name of treeNames(); track $index) {
                <qor-tab>{{ name }}</qor-tab>
              }
            </qor-tabs>
          }
          @if (shownTree(); as tree) {
            <div class="tree-area" [class.double]="tree.options.doubleElimination">
              <app-elimination-tree-preview [matches]="tree.matches" [options]="tree.options" />
            </div>
          }
        </section>
      </div>
    </qor-header>
  `,
  styles: `
    :host {
      display: block;
      height: 100%;
    }
    .columns {
      display: flex;
      gap: 24px;
      padding: 0 24px 24px;
    }
    .settings {
      flex: none;
      width: 580px;
      max-width: 100%;
    }
    .preview {
      flex: 1;
      min-width: 0;
    }
    .invalid {
      color: var(--foreground-fg-error, #c62828);
    }
    .tree-area {
      position: relative;
      overflow: hidden;
    }
    /* The later rounds fade out; a double elimination's loser bracket on the left too. */
    .tree-area::after,
    .tree-area.double::before {
      content: '';
      position: absolute;
      top: 0;
      bottom: 0;
      z-index: 1;
      pointer-events: none;
    }
    .tree-area::after {
      right: 0;
      width: 30%;
      background: linear-gradient(to right, transparent, var(--background-bg-page, #fff));
    }
    .tree-area.double::before {
      left: 0;
      width: 10%;
      background: linear-gradient(to left, transparent, var(--background-bg-page, #fff));
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class CreateEliminationComponent implements OnInit {
  readonly tournamentId = input.required<TournamentId>();
  readonly stageId = input.required<StageId>();

  private readonly tournaments = inject(TournamentService);
  private readonly wizards = inject(WizzardService);
  private readonly appConfig = inject(AppConfigService);
  private readonly translate = inject(TranslateService);
  private readonly toasts = inject(ToastService);
  private readonly destroyRef = inject(DestroyRef);
  private readonly log = LoggerFactory.get('CreateElimination');

  protected readonly forms = signal<EliminationTreesForm[]>([]);
  protected readonly singlePlayer = signal(false);
  protected readonly disciplineIndex = signal(0);
  protected readonly treeIndex = signal(0);
  protected readonly starting = signal(false);
  /** The preview of every tree of the selected discipline; empty when its seeding failed. */
  private readonly previews = signal<PreviewTree[]>([]);
  /** Bumped on every change of a form, for what reads the forms' values. */
  private readonly revision = signal(0);

  protected readonly treeNames = computed(() => {
    this.revision();
    const form = this.forms()[this.disciplineIndex()];
    return form ? form.treeValues().map((tree) => tree.name) : [];
  });
  protected readonly shownTree = computed(() => {
    const previews = this.previews();
    const tree = previews[Math.min(this.treeIndex(), previews.length - 1)];
    return tree && tree.matches.length > 0 ? tree : null;
  });
  /** Why the trees cannot start yet: a tree whose places are empty or lie beyond the entries. */
  protected readonly invalidReason = computed(() => {
    this.revision();
    for (const form of this.forms()) {
      const tree = form.invalidTree();
      if (tree) return { key: 'TOURNAMENT_SETUP-INFO-TREE_RANGE_INVALID', params: { name: tree.name, numEntries: form.numEntries } };
    }
    return null;
  });

  ngOnInit(): void {
    const reader = this.tournaments.reader;
    const source = reader.stageById(this.stageId());
    const disciplines = reader.disciplinesByIds(source.disciplineIds);
    const main = disciplines[0];
    this.singlePlayer.set(
      main?.entryType === 'single' || (main?.entryType === 'monster_dyp' && reader.groupsByStage(source._id).length === 1),
    );
    const firstGroup = reader.groupsByStage(source._id)[0];
    const defaultOptions = { ...source.options, ...(firstGroup?.options ?? {}) };
    const names = this.translate.instant('TOURNAMENT_SETUP-FORM_ELIMINATION-NAME_DEFAULT').split(',');
    const treeName = (index: number): string =>
      names[index]?.trim() || this.translate.instant('TOURNAMENT_SETUP-FORM_ELIMINATION-NAME_UNKNOWN', { index: index + 1 });
    const hook = this.wizards.getBeforeEliminationHook(reader.tournamentById(this.tournamentId()).wizzard);
    const presetNames = {
      principale: this.translate.instant('COMMON-POULES-PRINCIPALE'),
      complementaire: this.translate.instant('COMMON-POULES-COMPLEMENTAIRE'),
    };
    const forms = disciplines.map((discipline) => {
      const form = new EliminationTreesForm({
        discipline,
        numEntries: reader.entryIdsByDisciplineAndStage(discipline._id, source._id).length,
        singlePlayer: this.singlePlayer(),
        defaultOptions,
        treeName,
      });
      form.applyConfig(initialTreeConfig(reader, hook, discipline, source, presetNames));
      return form;
    });
    this.forms.set(forms);
    const triggers = merge(...forms.map((form) => form.updateTrigger));
    triggers.pipe(takeUntilDestroyed(this.destroyRef)).subscribe(() => this.revision.update((count) => count + 1));
    triggers.pipe(debounceTime(100), takeUntilDestroyed(this.destroyRef)).subscribe(() => this.updateTreeSeeds());
    this.updateTreeSeeds();
  }

  protected pickDiscipline(index: number): void {
    this.disciplineIndex.set(index);
    this.treeIndex.set(0);
    this.updateTreeSeeds();
  }

  protected back(): void {
    const reader = this.tournaments.reader;
    const disciplineId = reader.stageById(this.stageId()).disciplineIds[0];
    const last = reader.latestStageByDiscipline(disciplineId);
    void this.tournaments.navigate.toDisciplineMain(disciplineId, last._id);
  }

  /** Creates one stage per discipline and starts them all; a failure leaves no stage of this start behind. */
  protected async start(): Promise<void> {
    if (this.invalidReason() || this.starting()) return;
    let seeds: TreeSeed[][];
    try {
      seeds = this.forms().map((form) => this.treeSeeds(form));
    } catch (error) {
      this.log.error('startElimination() seeding failed', error);
      this.toasts.errToast(error instanceof Error ? error.message : String(error));
      return;
    }
    this.starting.set(true);
    const manager = this.tournaments.manager;
    const created: StageId[] = [];
    try {
      const source = this.tournaments.reader.stageById(this.stageId());
      const name = this.translate.instant('COMMON-ELIMINATION');
      for (const [index, form] of this.forms().entries()) {
        const treeSeeds = seeds[index];
        const standingsConfig = {
          ...source.standingsConfig,
          columns: this.appConfig
            .getStandingsConfig(treeSeeds[0]?.tournamentMode ?? 'elimination')
            .columns.map((column) => ({ ...column })),
        };
        const stage = await manager.createStageFromSeeds(form.discipline._id, name, standingsConfig, treeSeeds);
        created.push(stage._id);
      }
    } catch (error) {
      this.log.error('startElimination() creation failed', error);
      for (const stageId of created.reverse()) await manager.deleteStage(stageId).catch((failure: unknown) => this.log.error(failure));
      this.toasts.errToast(error instanceof Error ? error.message : String(error));
      this.starting.set(false);
      return;
    }
    try {
      await this.tournaments.startStages(created);
      const first = this.tournaments.reader.stageById(created[0]);
      await this.tournaments.navigate.toDisciplineMain(first.disciplineIds[0], first._id);
    } catch (error) {
      this.toasts.errToast(error instanceof Error ? error.message : String(error));
    } finally {
      this.starting.set(false);
    }
  }

  // The selected discipline's seeds and their test rounds; nothing is recorded.
  private updateTreeSeeds(): void {
    const forms = this.forms();
    const index = Math.min(this.disciplineIndex(), forms.length - 1);
    if (index !== this.disciplineIndex()) this.disciplineIndex.set(Math.max(0, index));
    const form = forms[index];
    if (!form || form.invalidTree()) {
      this.previews.set([]);
      return;
    }
    try {
      const manager = this.tournaments.manager;
      this.previews.set(
        this.treeSeeds(form).map((seed) => ({
          matches: previewMatches(manager.createTestRound(form.discipline._id, seed), seed.newEntries ?? []),
          options: previewOptions(seed),
        })),
      );
    } catch (error) {
      this.log.error('updateTreeSeeds() seeding failed', error);
      this.previews.set([]);
    }
    const trees = this.previews().length;
    if (this.treeIndex() >= trees) this.treeIndex.set(Math.max(0, trees - 1));
  }

  private treeSeeds(form: EliminationTreesForm): TreeSeed[] {
    const seeding = new SeedingService(this.tournaments.persistence);
    const context = { disciplineId: form.discipline._id, defaultOptions: form.defaultOptions, singlePlayer: form.singlePlayer };
    return form.treeValues().map((tree) => {
      const request = seedRequest(tree, context);
      return treeSeed(request, seeding.getSeed(this.stageId(), request));
    });
  }
}

function previewOptions(seed: TreeSeed): EliminationTreeOptions {
  return new EliminationTreeOptions({
    ...CREATION_PREVIEW_OPTION_SET,
    boxHeight: eliminationBoxHeight(seed.options?.numPlayersPerTeam ?? 1),
    doubleElimination: seed.tournamentMode === 'double_elimination',
    directPlayoffs: seed.tournamentMode === 'direct_playoffs',
    thirdPlaceMatch: seed.options?.eliminationThirdPlace === true,
  });
}
