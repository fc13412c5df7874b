import { ChangeDetectionStrategy, Component, inject, input } from '@angular/core';

import type { Discipline, DisciplineId } from '../../engine';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { followQuery } from '../tournament/follow-query';
import { TournamentProvider } from '../tournament/tournament-provider';
import { disciplineDisplayName } from './discipline-display-name';

/** A discipline's display name, following the discipline. */
@Component({
  selector: 'qor-discipline-name',
  template: '{{ name() }}',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class DisciplineNameComponent {
  readonly disciplineId = input<DisciplineId>();

  private readonly streams = inject(TournamentProvider).streams;
  private readonly discipline = followQuery<DisciplineId, Discipline | undefined>(
    () => this.disciplineId() || undefined,
    (id) => this.streams.disciplineById(id),
    undefined,
    LoggerFactory.get('DisciplineName'),
  );

  protected name(): string {
    return disciplineDisplayName(this.discipline());
  }
}
