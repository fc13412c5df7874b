import { ChangeDetectionStrategy, Component, computed, inject, input, signal } from '@angular/core';
import { Observable } from 'rxjs';

import type { Group, GroupId, StageId, StandingsConfig } from '../../../engine';
import { LoggerFactory } from '../../../engine/logging/logger-factory';
import { CardComponent } from '../../../ui-kit/layout/card.component';
import { TournamentStandingsTableComponent } from '../../../ui-kit/standings-table/tournament-standings-table.component';
import { TabComponent, TabsComponent } from '../../../ui-kit/tabs/tabs.component';
import { followQuery } from '../../../ui-kit/tournament/follow-query';
import { TournamentProvider } from '../../../ui-kit/tournament/tournament-provider';

/**
 * A stage's standings on the discipline page: one tab per group when there are several, the chosen group's table
 * below. The chosen group stays chosen while the stage lists it.
 */
@Component({
  selector: 'app-standings-table',
  imports: [CardComponent, TabComponent, TabsComponent, TournamentStandingsTableComponent],
  template: `
    <qor-card>
      @if (groups().length > 1) {
        <qor-tabs class="groups" [selectedIndex]="currentIndex()" (selectedIndexChange)="choose($event)">
          @for (group of groups(); track group._id) {
            <qor-tab>{{ group.order + 1 }}</qor-tab>
          }
        </qor-tabs>
      }
      <qor-tournament-standings-table
        [groupId]="current()?._id"
        [stageId]="stageId()"
        [config]="config()"
        [sort]="sort()"
        [noBorder]="true"
      />
    </qor-card>
  `,
  styles: `
    :host {
      display: block;
    }

    .groups {
      height: 40px;
      padding: 0 12px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class StandingsTableComponent {
  readonly stageId = input.required<StageId>();
  readonly config = input<Observable<StandingsConfig>>();
  readonly sort = input(false);

  private readonly streams = inject(TournamentProvider).streams;
  protected readonly groups = followQuery<StageId, Group[]>(
    () => this.stageId() || undefined,
    (id) => this.streams.groupsByStage(id),
    [],
    LoggerFactory.get('StageStandingsTable'),
  );
  private readonly chosen = signal<GroupId | undefined>(undefined);
  protected readonly current = computed<Group | undefined>(() => {
    const groups = this.groups();
    return groups.find((group) => group._id === this.chosen()) ?? groups[0];
  });
  protected readonly currentIndex = computed(() => {
    const current = this.current();
    return current ? this.groups().indexOf(current) : 0;
  });

  protected choose(index: number): void {
    this.chosen.set(this.groups()[index]?._id);
  }
}
