import { ChangeDetectionStrategy, Component, inject, input } from '@angular/core';
import { toObservable, toSignal } from '@angular/core/rxjs-interop';
import { TranslatePipe } from '@ngx-translate/core';
import { combineLatest, map, of, switchMap } from 'rxjs';

import { TournamentService } from '../../../../data/tournament/tournament.service';
import type { StageId, TournamentId } from '../../../../engine/records/ids';
import { LoggerFactory } from '../../../../engine/logging/logger-factory';
import { ButtonComponent } from '../../../../ui-kit/buttons/button.component';
import { SidebarAccordionComponent } from '../../../../ui-kit/layout/sidebar-accordion.component';
import { ToastService } from '../../../../ui-kit/toasts/toast.service';
import { withFailureToast } from '../../../stages/failure-toast';

/** Starting the stages that are ready: one by one in a tournament of several disciplines, or all at once. */
@Component({
  selector: 'app-start-discipline-widget',
  imports: [ButtonComponent, SidebarAccordionComponent, TranslatePipe],
  template: `
    @if (view(); as view) {
      @if (view.several) {
        <qor-sidebar-accordion headline="TOURNAMENT-MANAGER_HEADLINE-START_DISCIPLINES">
          @for (stage of view.stages; track stage._id) {
            <div class="stage">
              <span class="name">{{ stage.shortNames }} {{ stage.name }}</span>
              @if (stage.state === 'ready') {
                <qor-button
                  class="start-stage"
                  [label]="'TOURNAMENT-MANAGER_BTN-START_DISCIPLINE' | translate: { name: stage.shortNames }"
                  (click)="start(stage._id)"
                />
              } @else {
                <span class="state">{{ 'COMMON-TOURNAMENT_STATE-' + stage.state | translate }}</span>
              }
            </div>
          }
          <qor-button class="start-all" label="TOURNAMENT-MANAGER_HEADLINE-START_ALL_DISCIPLINES" (click)="startAll()" />
        </qor-sidebar-accordion>
      } @else {
        <qor-sidebar-accordion headline="TOURNAMENT-MANAGER_HEADLINE-START_TOURNAMENT">
          <qor-button
            class="start-all"
            [label]="'TOURNAMENT-MANAGER_BTN-START_DISCIPLINE' | translate: { name: view.stages[0]?.name ?? '' }"
            (click)="startAll()"
          />
        </qor-sidebar-accordion>
      }
    }
  `,
  styles: `
    .stage { display: flex; align-items: center; justify-content: space-between; gap: 8px; padding: 4px 8px; font-size: 14px; }
    .state { color: var(--foreground-fg-muted); }
    qor-button.start-all { display: block; margin: 8px; }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class StartDisciplineWidgetComponent {
  readonly tournamentId = input.required<TournamentId>();

  private readonly tournaments = inject(TournamentService);
  private readonly toasts = inject(ToastService);
  private readonly log = LoggerFactory.get('StartDisciplineWidget');
  private readonly streams = this.tournaments.streams;

  protected readonly view = toSignal(
    toObservable(this.tournamentId).pipe(
      switchMap((id) =>
        combineLatest([this.streams.readyStages(id), this.streams.disciplines(id), this.streams.activeStages(id, { excludeFinishedDisciplines: true })]),
      ),
      switchMap(([ready, disciplines, active]) => {
        if (ready.length === 0) return of(null);
        const names = active.length ? combineLatest(active.map((stage) => this.streams.disciplineNameByStage(stage._id))) : of([]);
        return names.pipe(
          map((perStage) => ({
            several: disciplines.length > 1,
            stages: active.map((stage, index) => ({ ...stage, shortNames: `[${perStage[index]?.shortName ?? ''}]` })),
          })),
        );
      }),
    ),
    { initialValue: null },
  );

  protected start(stageId: StageId): Promise<void> {
    return withFailureToast(this.toasts, () => this.tournaments.startStages([stageId]), { log: this.log, message: 'Error starting stage' });
  }

  protected startAll(): Promise<void> {
    return withFailureToast(this.toasts, () => this.tournaments.startAllStages(), { log: this.log, message: 'Error starting stages' });
  }
}
