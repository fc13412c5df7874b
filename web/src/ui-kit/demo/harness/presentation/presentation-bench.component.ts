import {
  ApplicationRef,
  ChangeDetectionStrategy,
  Component,
  ComponentRef,
  inject,
  Injector,
  viewChild,
  ViewContainerRef,
} from '@angular/core';

import type { Match, MatchId } from '../../../../engine';
import { EliminationTreeComponent } from '../../../elimination-tree/elimination-tree.component';
import {
  DISCIPLINE_TREE_OPTION_SET,
  eliminationBoxHeight,
  EliminationTreeOptions,
} from '../../../elimination-tree/elimination-tree-options';
import { buildEliminationTree } from '../../../elimination-tree/elimination-tree-view';
import { groupRounds } from '../../../elimination-tree/group-rounds';
import { bareTournament, namedPlayers, startGroup } from '../../../testing/bare-tournament';
import { EntryNameService } from '../../../tournament/entry-name.service';
import { TournamentProvider } from '../../../tournament/tournament-provider';

/** One result of the benchmark: the matches the engine changed and the boxes whose elements changed. */
export interface ResultRedraw {
  readonly match: MatchId;
  readonly changedMatches: number;
  readonly redrawnBoxes: number;
}

/** Milliseconds of the benchmark's steps. */
export interface DoubleEliminationTimings {
  readonly matches: number;
  /** Layout, lines and labels, once per run. */
  readonly layoutMs: number[];
  /** From the matches given to every box drawn, on the frame after. */
  readonly renderMs: number;
  /** Of which: to every box checked and following its match, and to the page laid out. */
  readonly checkedMs: number;
  readonly laidOutMs: number;
  readonly boxes: number;
  readonly redraws: ResultRedraw[];
}

const nextFrame = () => new Promise<void>((resolve) => requestAnimationFrame(() => setTimeout(resolve)));

declare global {
  interface Window {
    /** Set by the benchmark script: told where each step begins and ends, to read the page's processor time. */
    benchPhase?: (name: string) => Promise<void>;
  }
}

const phase = async (name: string) => window.benchPhase?.(name);

/** Where the benchmark draws its tree, on a tournament and provider of its own. */
@Component({
  selector: 'qor-presentation-bench',
  template: '<ng-container #slot />',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class PresentationBenchComponent {
  private readonly slot = viewChild.required('slot', { read: ViewContainerRef });
  private readonly injector = inject(Injector);
  private readonly app = inject(ApplicationRef);

  /** A double elimination of `entries`: its layout `runs` times, its first drawing, and three results. */
  async run(entries: number, runs: number): Promise<DoubleEliminationTimings> {
    const tournament = await bareTournament(`qor:Bench${String(entries).padStart(9, '0')}`);
    let tree: ComponentRef<EliminationTreeComponent> | undefined;
    try {
      const group = await startGroup(tournament, 'Double', 'double_elimination', namedPlayers('B', entries), {
        randomizeEntries: false,
      });
      const { reader } = tournament.persistence;
      const rounds = reader.roundIdsByGroup(group.groupId).map((id) => reader.matchesByRound(id));
      const options = new EliminationTreeOptions({
        ...DISCIPLINE_TREE_OPTION_SET,
        boxHeight: eliminationBoxHeight(1),
        doubleElimination: true,
      });
      await phase('layout');
      const layoutMs = Array.from({ length: runs }, () => {
        const started = performance.now();
        buildEliminationTree(rounds, options);
        return performance.now() - started;
      });
      await phase('laid out');

      const injector = Injector.create({
        providers: [EntryNameService, { provide: TournamentProvider, useValue: tournament.provider }],
        parent: this.injector,
      });
      await phase('drawing');
      const started = performance.now();
      tree = this.slot().createComponent(EliminationTreeComponent, { injector });
      tree.setInput('options', options);
      tree.setInput('matches', rounds);
      tree.changeDetectorRef.detectChanges();
      await this.app.whenStable();
      const checkedMs = performance.now() - started;
      const element = tree.location.nativeElement as HTMLElement;
      void element.offsetHeight;
      const laidOutMs = performance.now() - started;
      await nextFrame();
      const renderMs = performance.now() - started;
      await phase('drawn');
      const boxes = element.querySelectorAll('qor-elimination-tree-box:not(.absent)').length;

      // From here the tree follows the group as a page feeds it.
      const live = groupRounds(tournament.provider, group.groupId).subscribe((next) => tree?.setInput('matches', next));
      const redraws: ResultRedraw[] = [];
      const byId = (matches: Match[]) => new Map(matches.map((match) => [match._id, JSON.stringify(match)]));
      const result = async (match: Match) => {
        const before = byId(reader.matchesByGroup(group.groupId));
        const redrawn = new Set<Element>();
        const observer = new MutationObserver((records) => {
          for (const record of records) {
            const node = record.target instanceof Element ? record.target : record.target.parentElement;
            const box = node?.closest('qor-elimination-tree-box');
            if (box) redrawn.add(box);
          }
        });
        observer.observe(element, { subtree: true, childList: true, characterData: true, attributes: true });
        await tournament.manager.saveMatchResult(match._id, [[[7, 3]]], true);
        await this.app.whenStable();
        await nextFrame();
        observer.disconnect();
        const after = reader.matchesByGroup(group.groupId);
        const changedMatches = after.filter((each) => before.get(each._id) !== JSON.stringify(each)).length;
        redraws.push({ match: match._id, changedMatches, redrawnBoxes: redrawn.size });
      };
      const [winnerRound, loserRound] = rounds;
      await result(winnerRound[0]);
      await result(winnerRound[1]);
      await result(reader.matchById(loserRound[0]._id));
      live.unsubscribe();
      return { matches: rounds.flat().length, layoutMs, renderMs, checkedMs, laidOutMs, boxes, redraws };
    } finally {
      tree?.destroy();
      tournament.destroy();
    }
  }
}
