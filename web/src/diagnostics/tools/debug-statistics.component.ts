import { ChangeDetectionStrategy, Component, computed, inject } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { FormControl, ReactiveFormsModule } from '@angular/forms';
import { startWith } from 'rxjs';

import { TournamentService } from '../../data/tournament/tournament.service';
import { type SelectOption, SelectComponent } from '../../ui-kit/forms/select.component';
import { entryLabel } from './entry-label';
import { playedWithMatrix } from './played-with-matrix';
import { tournamentRevision } from './tournament-revision';

/** Who played with and against whom in one stage. */
@Component({
  selector: 'app-debug-statistics',
  imports: [ReactiveFormsModule, SelectComponent],
  template: `
    <qor-select label="Stage" [options]="stageOptions()" [formControl]="stage" />
    @if (!stageId()) {
      <p class="no-stage">Select a stage to view statistics.</p>
    } @else {
      <p class="legend">
        <span class="square with"></span> played together <span class="square against"></span> played against
        <span class="square byes"></span> byes · diagonal = total matches played
      </p>
      <table>
        <thead>
          <tr>
            <th></th>
            @for (column of rows(); track column.id) {
              <th>{{ column.name }}</th>
            }
            <th class="byes">byes</th>
          </tr>
        </thead>
        <tbody>
          @for (row of rows(); track row.id) {
            <tr>
              <th>{{ row.name }} ({{ row.matches }})</th>
              @for (column of rows(); track column.id) {
                @if (column.id === row.id) {
                  <td class="diagonal">{{ row.matches }}</td>
                } @else {
                  @let pair = row.pairs[column.id];
                  <td [class.data]="!!pair">
                    <span class="with" [class.muted]="!pair?.with">{{ pair?.with ?? 0 }}</span>
                    /
                    <span class="against" [class.muted]="!pair?.against">{{ pair?.against ?? 0 }}</span>
                  </td>
                }
              }
              <td class="byes" [class.muted]="!row.byes">{{ row.byes }}</td>
            </tr>
          }
        </tbody>
      </table>
    }
  `,
  styles: `
    table {
      border-collapse: collapse;
      font-size: 12px;
    }

    th,
    td {
      padding: 2px 6px;
      border: 1px solid var(--foreground-fg-lines);
      text-align: center;
      white-space: nowrap;
    }

    td.data {
      background: rgba(127, 127, 127, 0.12);
    }

    td.diagonal {
      font-weight: 700;
    }

    .muted {
      opacity: 0.4;
    }

    .square {
      display: inline-block;
      width: 10px;
      height: 10px;
    }

    .with {
      color: #2e7d32;
    }

    .against {
      color: #c62828;
    }

    .byes {
      color: #1565c0;
    }

    .square.with {
      background: #2e7d32;
    }

    .square.against {
      background: #c62828;
    }

    .square.byes {
      background: #1565c0;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class DebugStatisticsComponent {
  private readonly tournaments = inject(TournamentService);
  private readonly revision = tournamentRevision(this.tournaments);
  private readonly reader = this.tournaments.reader;

  protected readonly stageOptions = computed<SelectOption<string>[]>(() => {
    this.revision();
    const seen = new Set<string>();
    return this.reader.disciplinesByTournament(this.tournaments.tournamentId).flatMap((discipline) =>
      this.reader
        .stagesByDiscipline(discipline._id)
        .filter((stage) => !seen.has(stage._id) && seen.add(stage._id))
        .map((stage) => ({ value: stage._id, label: `${discipline.name}: ${stage.name}` })),
    );
  });
  protected readonly stage = new FormControl<string | null>(this.stageOptions()[0]?.value ?? null);
  protected readonly stageId = toSignal(this.stage.valueChanges.pipe(startWith(this.stage.value)));
  protected readonly rows = computed(() => {
    this.revision();
    const stageId = this.stageId();
    if (!stageId) return [];
    const entries = new Map(this.reader.entriesByTournament(this.tournaments.tournamentId).map((entry) => [entry._id, entry]));
    return playedWithMatrix(this.reader.matchesByStage(stageId), (id) => entryLabel(entries.get(id), id));
  });
}
