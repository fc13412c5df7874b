import { Dialog } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, inject, viewChild } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';

import type { EncounterResult, Match, MatchId } from '../../../../engine';
import { openStandingsSettingsDialog } from '../../../../tournament/stages/standings/standings-settings-dialog.component';
import { StandingsTableComponent } from '../../../../tournament/stages/standings/standings-table.component';
import { EliminationTreeComponent } from '../../../elimination-tree/elimination-tree.component';
import {
  DISCIPLINE_TREE_OPTION_SET,
  eliminationBoxHeight,
  EliminationTreeOptions,
} from '../../../elimination-tree/elimination-tree-options';
import { groupRounds } from '../../../elimination-tree/group-rounds';
import { BareTournament } from '../../../testing/bare-tournament';
import { DoubleEliminationTimings, PresentationBenchComponent } from './presentation-bench.component';
import { PRESENTATION_GROUPS, PRESENTATION_TOURNAMENT } from './presentation-tokens';
import { PresentationGroups } from './presentation-tournament';

/** What the presentation page offers a browser test and the benchmark. */
export interface PresentationHarness {
  readonly groups: PresentationGroups;
  matches(group: keyof PresentationGroups): Match[];
  saveResult(matchId: MatchId, encounters: EncounterResult[]): Promise<void>;
  /** The matches the trees reported clicked, oldest first. */
  readonly clicked: MatchId[];
  openStandingsSettings(): void;
  benchDoubleElimination(entries: number, runs: number): Promise<DoubleEliminationTimings>;
}

declare global {
  interface Window {
    presentationHarness?: PresentationHarness;
  }
}

const treeOptions = (changes: Partial<ConstructorParameters<typeof EliminationTreeOptions>[0]>) =>
  new EliminationTreeOptions({ ...DISCIPLINE_TREE_OPTION_SET, boxHeight: eliminationBoxHeight(1), ...changes });

/**
 * The presentation page of the harness build: the stage pieces on a tournament of the engine, read through a
 * provider bound to that bare session, as a display window reads its replica. Never part of the product.
 */
@Component({
  selector: 'qor-presentation-harness',
  imports: [EliminationTreeComponent, PresentationBenchComponent, StandingsTableComponent],
  template: `
    <section id="single">
      <qor-elimination-tree [matches]="single()" [options]="singleOptions" (matchClicked)="clicked.push($event)" />
    </section>
    <section id="playoffs">
      <qor-elimination-tree [matches]="playoffs()" [options]="playoffOptions" (matchClicked)="clicked.push($event)" />
    </section>
    <section id="double">
      <qor-elimination-tree [matches]="double()" [options]="doubleOptions" (matchClicked)="clicked.push($event)" />
    </section>
    <section id="standings">
      <app-standings-table [stageId]="groups.swiss.stageId" [sort]="true" />
    </section>
    <section id="bench"><qor-presentation-bench /></section>
  `,
  styles: `
    :host {
      display: flex;
      flex-direction: column;
      gap: 24px;
      padding: 16px;
    }

    #standings {
      width: 480px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class PresentationHarnessComponent {
  private readonly tournament = inject<BareTournament>(PRESENTATION_TOURNAMENT);
  protected readonly groups = inject(PRESENTATION_GROUPS);
  protected readonly clicked: MatchId[] = [];
  protected readonly singleOptions = treeOptions({ thirdPlaceMatch: true });
  protected readonly playoffOptions = treeOptions({ directPlayoffs: true });
  protected readonly doubleOptions = treeOptions({ doubleElimination: true });
  protected readonly single = this.rounds(this.groups.single.groupId);
  protected readonly playoffs = this.rounds(this.groups.playoffs.groupId);
  protected readonly double = this.rounds(this.groups.double.groupId);
  private readonly bench = viewChild.required(PresentationBenchComponent);

  constructor() {
    const { manager, persistence } = this.tournament;
    const dialog = inject(Dialog);
    window.presentationHarness = {
      groups: this.groups,
      matches: (group) => persistence.reader.matchesByGroup(this.groups[group].groupId),
      saveResult: async (matchId, encounters) => {
        await manager.saveMatchResult(matchId, encounters, true);
      },
      clicked: this.clicked,
      openStandingsSettings: () => openStandingsSettingsDialog(dialog, this.groups.swiss.stageId),
      benchDoubleElimination: (entries, runs) => this.bench().run(entries, runs),
    };
  }

  private rounds(groupId: string) {
    return toSignal(groupRounds(this.tournament.provider, groupId), { initialValue: [] });
  }
}
