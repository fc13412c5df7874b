import { ChangeDetectionStrategy, Component, inject, input } from '@angular/core';
import { toObservable, toSignal } from '@angular/core/rxjs-interop';
import { combineLatest, map, of, switchMap } from 'rxjs';

import { TournamentService } from '../../../../data/tournament/tournament.service';
import type { TournamentId } from '../../../../engine/records/ids';
import { SidebarAccordionComponent } from '../../../../ui-kit/layout/sidebar-accordion.component';
import { distinctStages } from './current-round';
import { CurrentRoundWidgetGroupRowComponent } from './current-round-widget-group-row.component';

/** The round every group of the disciplines' latest stages is in. */
@Component({
  selector: 'app-current-round-widget',
  imports: [CurrentRoundWidgetGroupRowComponent, SidebarAccordionComponent],
  template: `
    <qor-sidebar-accordion headline="TOURNAMENT-MANAGER_HEADLINE-CURRENT_ROUND">
      @for (row of rows(); track row.group._id) {
        <app-current-round-widget-group-row [group]="row.group" [disciplineName]="row.disciplineName" />
      }
    </qor-sidebar-accordion>
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class CurrentRoundWidgetComponent {
  readonly tournamentId = input.required<TournamentId>();

  private readonly streams = inject(TournamentService).streams;

  protected readonly rows = toSignal(
    toObservable(this.tournamentId).pipe(
      switchMap((id) => this.streams.disciplines(id)),
      switchMap((disciplines) => {
        if (disciplines.length === 0) return of([]);
        const several = disciplines.length > 1;
        return combineLatest(disciplines.map((discipline) => this.streams.latestStageByDiscipline(discipline._id))).pipe(
          map(distinctStages),
          switchMap((stages) =>
            stages.length === 0
              ? of([])
              : combineLatest(
                  stages.map((stage) =>
                    combineLatest([this.streams.groupsByStage(stage._id), this.streams.disciplineNameByStage(stage._id)]).pipe(
                      map(([groups, names]) => groups.map((group) => ({ group, disciplineName: several ? `[${names.shortName}]\u00a0` : '' }))),
                    ),
                  ),
                ).pipe(map((perStage) => perStage.flat())),
          ),
        );
      }),
    ),
    { initialValue: [] },
  );
}
