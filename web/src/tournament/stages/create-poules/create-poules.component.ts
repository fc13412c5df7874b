import { CdkDrag, type CdkDragDrop, CdkDropList, CdkDropListGroup } from '@angular/cdk/drag-drop';
import { ChangeDetectionStrategy, Component, computed, effect, inject, input, OnInit, signal, untracked } from '@angular/core';
import { FormControl, FormGroup, ReactiveFormsModule } from '@angular/forms';
import { TranslatePipe, TranslateService } from '@ngx-translate/core';

import { HeaderComponent } from '../../../app/shell/header.component';
import { AppConfigService } from '../../../config/app-config.service';
import { TournamentService } from '../../../data/tournament/tournament.service';
import {
  calculatePouleSizes,
  createPouleSeed,
  type GroupSeed,
  isValidPouleCount,
  pouleName,
  snakeDistribution,
  type Stage,
  type StageId,
  type TournamentId,
} from '../../../engine';
import { CounterBadgeComponent } from '../../../ui-kit/badges/counter-badge.component';
import { CounterHeadlineComponent } from '../../../ui-kit/badges/counter-headline.component';
import { ButtonComponent } from '../../../ui-kit/buttons/button.component';
import { FormRowComponent } from '../../../ui-kit/forms/form-row.component';
import { NumberSelectComponent } from '../../../ui-kit/forms/number-select.component';
import { HeaderActionsComponent } from '../../../ui-kit/layout/header-slots.component';
import { ToastService } from '../../../ui-kit/toasts/toast.service';
import { TournamentOverflowMenuComponent } from '../../tournament-overflow-menu.component';
import { DragableEntryListItemComponent } from '../dragable-entry-list-item.component';
import { withFailureToast } from '../failure-toast';
import { matchSettingsControls, matchSettingsOf, storedConfigurations, type MatchSettingsValue } from '../match-settings/match-settings-form';
import { MatchSettingsSummaryComponent } from '../match-settings/match-settings-summary.component';
import { moveEntry, type PouleList, pouleSizeValid, poulesValid, rankAcrossGroups, structureLine, validCounts } from './poule-distribution';

/**
 * Puts the best-ranked entries of a finished stage into poules of three or four by the snake; entries may be
 * dragged between poules. Nothing is recorded before "Start Poules".
 */
@Component({
  selector: 'app-create-poules',
  imports: [
    ButtonComponent,
    CdkDrag,
    CdkDropList,
    CdkDropListGroup,
    CounterBadgeComponent,
    CounterHeadlineComponent,
    DragableEntryListItemComponent,
    FormRowComponent,
    HeaderActionsComponent,
    HeaderComponent,
    MatchSettingsSummaryComponent,
    NumberSelectComponent,
    ReactiveFormsModule,
    TournamentOverflowMenuComponent,
    TranslatePipe,
  ],
  template: `
    <qor-header headline="TOURNAMENT_SETUP-HEADER-CREATE_POULES" [showBackButton]="true" (back)="back()">
      <qor-header-actions>
        <app-tournament-overflow-menu />
        <qor-button
          class="start-poules"
          label="TOURNAMENT_SETUP-HEADER_BTN-START_POULES"
          appearance="primary"
          color="primary"
          [disabled]="!valid() || starting()"
          (click)="start()"
        />
      </qor-header-actions>
      <div class="columns">
        <section class="settings">
          <h2>{{ 'TOURNAMENT_SETUP-HEADER-POULES_SETTINGS' | translate }}</h2>
          <qor-form-row label="TOURNAMENT_SETUP-FORM_LABEL-POULES_ADVANCE" explanation="TOURNAMENT_SETUP-FORM_EXPLANATION-POULES_ADVANCE">
            <qor-number-select class="advancing" [formControl]="count" [options]="counts()" />
          </qor-form-row>
          @if (structure(); as structure) {
            <p class="structure">{{ 'TOURNAMENT_SETUP-FORM_SUMMARY-POULES_STRUCTURE' | translate: { sizes: structure } }}</p>
          }
          <app-match-settings-summary [form]="matchSettings" dialogTitle="TOURNAMENT_SETUP-DIALOG_HEADLINE-MATCH_SETTINGS" />
        </section>
        <section class="poules">
          <header>
            <qor-counter-headline headline="TOURNAMENT_SETUP-HEADER-POULES_PREVIEW" [count]="poules().length" />
            <qor-button class="reset" icon="undo" label="TOURNAMENT_SETUP-BUTTON-POULES_RESET" [disabled]="poules().length === 0" (click)="distribute()" />
          </header>
          @if (poules().length === 0) {
            <p class="warning not-enough">{{ 'TOURNAMENT_SETUP-INFO-POULES_NOT_ENOUGH_ENTRIES' | translate }}</p>
          } @else if (!valid()) {
            <p class="warning invalid-sizes">{{ 'TOURNAMENT_SETUP-INFO-POULES_INVALID_SIZES' | translate }}</p>
          }
          <div class="grid" cdkDropListGroup>
            @for (poule of poules(); track $index; let index = $index) {
              <div class="poule" [class.invalid]="!sizeValid(poule)">
                <header>
                  <span class="poule-name">{{ 'TOURNAMENT_SETUP-POULE_NAME' | translate: { name: names()[index] } }}</span>
                  <qor-counter-badge class="size" [value]="poule.length" />
                </header>
                <div class="entries" cdkDropList [cdkDropListData]="index" (cdkDropListDropped)="dropped($event)">
                  @for (entry of poule; track entry.entryId) {
                    <app-dragable-entry-list-item cdkDrag [entryId]="entry.entryId" [seedNumber]="entry.rank" />
                  }
                </div>
              </div>
            }
          </div>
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
      width: 410px;
    }
    .poules {
      flex: 1;
      min-width: 0;
    }
    .poules > header {
      display: flex;
      align-items: center;
      justify-content: space-between;
    }
    .warning {
      color: var(--foreground-fg-warning, #b26a00);
    }
    .grid {
      display: grid;
      grid-template-columns: repeat(auto-fill, minmax(280px, 1fr));
      gap: 16px;
    }
    .poule {
      border: 1px solid var(--foreground-fg-lines);
      border-radius: 8px;
      overflow: hidden;
    }
    .poule.invalid {
      border-color: var(--foreground-fg-error, #c62828);
    }
    .poule.invalid qor-counter-badge {
      color: var(--foreground-fg-error, #c62828);
    }
    .poule > header {
      display: flex;
      align-items: center;
      justify-content: space-between;
      padding: 8px 12px;
      font-weight: 700;
    }
    .entries {
      min-height: 40px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class CreatePoulesComponent implements OnInit {
  readonly tournamentId = input.required<TournamentId>();
  readonly stageId = input.required<StageId>();

  private readonly tournaments = inject(TournamentService);
  private readonly appConfig = inject(AppConfigService);
  private readonly translate = inject(TranslateService);
  private readonly toasts = inject(ToastService);

  protected readonly count = new FormControl(0, { nonNullable: true });
  protected matchSettings!: FormGroup;
  protected readonly poules = signal<PouleList>([]);
  protected readonly starting = signal(false);
  protected readonly sizeValid = pouleSizeValid;
  private readonly ranked = signal<ReturnType<typeof rankAcrossGroups>>([]);
  private readonly chosen = signal(0);
  private source!: Stage;

  protected readonly counts = computed(() => validCounts(this.ranked().length, isValidPouleCount));
  protected readonly valid = computed(() => poulesValid(this.poules()));
  protected readonly names = computed(() => this.poules().map((_, index) => pouleName(index)));
  protected readonly structure = computed(() => {
    const count = this.chosen();
    return this.counts().includes(count) ? structureLine(calculatePouleSizes(count)) : '';
  });

  constructor() {
    this.count.valueChanges.subscribe((count) => this.chosen.set(count));
    // The largest valid count until one is chosen; every change of count or ranking deals the poules again.
    effect(() => {
      const counts = this.counts();
      if (this.chosen() === 0 && counts.length > 0) this.count.setValue(counts[counts.length - 1]);
    });
    effect(() => {
      this.chosen();
      this.ranked();
      untracked(() => this.distribute());
    });
  }

  ngOnInit(): void {
    const reader = this.tournaments.reader;
    this.source = reader.stageById(this.stageId());
    this.matchSettings = new FormGroup(matchSettingsControls(matchSettingsOf(this.source.options)));
    this.ranked.set(rankAcrossGroups(reader.standingsByStageGrouped(this.source._id, { disciplineId: this.source.disciplineIds[0] })));
  }

  /** The snake over the first count ranked entries; manual moves are gone. */
  protected distribute(): void {
    const count = this.chosen();
    const ranked = this.ranked();
    this.poules.set(isValidPouleCount(count) && count <= ranked.length ? snakeDistribution(ranked.slice(0, count)) : []);
  }

  protected dropped(event: CdkDragDrop<number>): void {
    this.poules.set(
      moveEntry(
        this.poules(),
        { poule: event.previousContainer.data, index: event.previousIndex },
        { poule: event.container.data, index: event.currentIndex },
      ),
    );
  }

  protected back(): void {
    const reader = this.tournaments.reader;
    const disciplineId = reader.stageById(this.stageId()).disciplineIds[0];
    void this.tournaments.navigate.toDisciplineMain(disciplineId, reader.latestStageByDiscipline(disciplineId)._id);
  }

  protected async start(): Promise<void> {
    if (!this.valid() || this.starting()) return;
    this.starting.set(true);
    const settings = this.matchSettings.getRawValue() as MatchSettingsValue;
    const options = {
      ...this.source.options,
      hasMatchConfiguration: settings.hasMatchConfiguration,
      matchConfigurations: storedConfigurations(settings),
    };
    const seeds: GroupSeed[] = this.poules().map((poule, index) => ({
      name: pouleName(index),
      tournamentMode: 'poules',
      options,
      seed: createPouleSeed(poule.map((entry) => entry.entryId)),
      newEntries: [],
    }));
    const columns = this.appConfig.getStandingsConfig('poules').columns.map((column) => ({ ...column }));
    const disciplineId = this.source.disciplineIds[0];
    await withFailureToast(this.toasts, async () => {
      const stage = await this.tournaments.manager.createStageFromSeeds(
        disciplineId,
        this.translate.instant('COMMON-MODES-poules'),
        { ...this.source.standingsConfig, columns },
        seeds,
      );
      await this.tournaments.startStages([stage._id], { skipGroupCreation: true });
      await this.tournaments.navigate.toDisciplineMain(disciplineId, stage._id);
    });
    this.starting.set(false);
  }
}
