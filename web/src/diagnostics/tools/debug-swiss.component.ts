import { ChangeDetectionStrategy, Component, computed, inject, signal } from '@angular/core';
import { takeUntilDestroyed, toSignal } from '@angular/core/rxjs-interop';
import { FormControl, ReactiveFormsModule } from '@angular/forms';
import { startWith } from 'rxjs';

import { TournamentService } from '../../data/tournament/tournament.service';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import type { FairnessRound, SwissGraph } from '../../engine/records/debug-views';
import { type SelectOption, SelectComponent } from '../../ui-kit/forms/select.component';
import { type SwitcherItem, SwitcherComponent } from '../../ui-kit/forms/switcher.component';
import { fittedGraph, GRAPH_SIZE } from './graph-layout';
import { tournamentRevision } from './tournament-revision';

type SwissView = 'table' | 'graph';

/** How evenly a Swiss stage was paired: per round in a table, and the pairs still open as a graph. */
@Component({
  selector: 'app-debug-swiss',
  imports: [ReactiveFormsModule, SelectComponent, SwitcherComponent],
  templateUrl: './debug-swiss.component.html',
  styleUrl: './debug-swiss.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class DebugSwissComponent {
  private readonly tournaments = inject(TournamentService);
  private readonly log = LoggerFactory.get('DebugSwissComponent');
  private readonly revision = tournamentRevision(this.tournaments);
  private readonly reader = this.tournaments.reader;

  protected readonly graphSize = GRAPH_SIZE;
  protected readonly views: SwitcherItem<SwissView>[] = [
    { value: 'table', icon: 'table_chart' },
    { value: 'graph', icon: 'hub' },
  ];
  protected readonly view = signal<SwissView>('table');
  protected readonly disciplineOptions = computed<SelectOption<string>[]>(() => {
    this.revision();
    return this.reader
      .disciplinesByTournament(this.tournaments.tournamentId)
      .map((discipline) => ({ value: discipline._id, label: discipline.name }));
  });
  protected readonly discipline = new FormControl<string | null>(this.disciplineOptions()[0]?.value ?? null);
  protected readonly stage = new FormControl<string | null>(null);
  private readonly disciplineId = toSignal(this.discipline.valueChanges.pipe(startWith(this.discipline.value)));
  private readonly stageId = toSignal(this.stage.valueChanges.pipe(startWith(this.stage.value)));

  private readonly stages = computed(() => {
    this.revision();
    const disciplineId = this.disciplineId();
    return disciplineId ? this.reader.stagesByDiscipline(disciplineId) : [];
  });
  protected readonly stageOptions = computed<SelectOption<string>[]>(() =>
    this.stages().map((stage) => ({ value: stage._id, label: stage.name })),
  );
  private readonly firstGroup = computed(() => {
    const stageId = this.stageId();
    return stageId ? this.reader.groupsByStage(stageId)[0] : undefined;
  });
  protected readonly isSwiss = computed(() => {
    const stage = this.stages().find((candidate) => candidate._id === this.stageId());
    return stage !== undefined && (this.firstGroup()?.tournamentMode ?? stage.tournamentMode) === 'swiss';
  });
  protected readonly rounds = computed<FairnessRound[]>(() => {
    this.revision();
    const group = this.firstGroup();
    return this.isSwiss() && group ? this.analysed(() => this.reader.getSwissFairnessRounds(group._id), []) : [];
  });
  protected readonly graph = computed<SwissGraph>(() => {
    this.revision();
    const group = this.firstGroup();
    const empty = { nodes: [], edges: [] };
    if (!this.isSwiss() || !group || this.view() !== 'graph') return empty;
    return fittedGraph(this.analysed(() => this.reader.getSwissSigmaData(group._id), empty));
  });
  protected readonly nodeById = computed(() => new Map(this.graph().nodes.map((node) => [node.id, node])));

  constructor() {
    this.discipline.valueChanges.pipe(startWith(this.discipline.value), takeUntilDestroyed()).subscribe(() => {
      const stages = this.stages();
      const swiss = stages.find((stage) => stage.tournamentMode === 'swiss') ?? stages[0];
      this.stage.setValue(swiss?._id ?? null);
    });
  }

  protected roundSummary(round: FairnessRound): string {
    const average = Math.round(round.avgDiff * 100) / 100;
    return ` max diff ${round.maxDiff} · avg diff ${average} · ${round.numUnequal} unequal pairings`;
  }

  private analysed<T>(analysis: () => T, fallback: T): T {
    try {
      return analysis();
    } catch (error: unknown) {
      this.log.error('Could not analyse the stage', error);
      return fallback;
    }
  }
}
