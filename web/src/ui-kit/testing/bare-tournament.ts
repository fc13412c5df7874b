import { Provider } from '@angular/core';
import { BehaviorSubject, Subject } from 'rxjs';

import type {
  DisciplineId,
  Entry,
  GroupId,
  GroupSeed,
  StageId,
  StageOptions,
  StandingsConfig,
  TournamentId,
} from '../../engine';
import { PersistenceService } from '../../engine/persistence-service';
import { TournamentDatabase } from '../../engine/tournament-database';
import { TournamentManager } from '../../engine/tournament-manager';
import { DisplayEntryNameComponent } from '../presentation/entry-name.component';
import { EntryNameComponent } from '../tournament/entry-name-component';
import { EntryNameService } from '../tournament/entry-name.service';
import { TournamentProvider } from '../tournament/tournament-provider';

/** A tournament on a bare engine session, read through a provider of its own: for tests and harness pages. */
export interface BareTournament {
  readonly persistence: PersistenceService;
  readonly manager: TournamentManager;
  readonly provider: TournamentProvider;
  destroy(): void;
}

/** The provider a window binds, here over one session: its tournament is open until destroyed. */
export function tournamentProviderOf(persistence: PersistenceService, tournamentId: TournamentId): TournamentProvider {
  return {
    reader: persistence.reader,
    streams: persistence.streams,
    currentTournamentId$: new BehaviorSubject(tournamentId),
    tournamentDestroyed$: new Subject<TournamentId>(),
  };
}

/** Past the engine's 100 ms batch window: the transaction is cut and the standings are computed again. */
export const pastBatchWindow = () => new Promise<void>((resolve) => setTimeout(resolve, 150));

/** A new tournament in a session of its own; the engine must be loaded. */
export async function bareTournament(tournamentId: TournamentId): Promise<BareTournament> {
  const persistence = new PersistenceService(new TournamentDatabase(tournamentId));
  const manager = new TournamentManager(tournamentId, persistence);
  await manager.createTournament('table_soccer', { name: 'Presentation Cup' });
  // No courts: results never start other matches.
  await manager.prepareForCheckIn(0);
  return { persistence, manager, provider: tournamentProviderOf(persistence, tournamentId), destroy: () => persistence.destroy() };
}

/** `count` players named "<prefix> 1" on, with ids "<prefix>1" on. */
export function namedPlayers(prefix: string, count: number): Entry[] {
  return Array.from({ length: count }, (_, index) => ({
    _id: `${prefix}${index + 1}`,
    type: 'player' as const,
    firstName: prefix,
    lastName: String(index + 1),
  }));
}

export interface StartedGroup {
  readonly disciplineId: DisciplineId;
  readonly stageId: StageId;
  readonly groupId: GroupId;
}

const NO_COLUMNS: StandingsConfig = { columns: [], direction: 'rtl', hidePaused: false, hideRemoved: true };

/** A discipline whose one stage of the mode has started with the entries in their order. */
export async function startGroup(
  tournament: BareTournament,
  name: string,
  mode: string,
  entries: Entry[],
  options: StageOptions = {},
  standingsConfig: StandingsConfig = NO_COLUMNS,
): Promise<StartedGroup> {
  const { manager, persistence } = tournament;
  const discipline = await manager.addDisciplineWithStage(name, name.slice(0, 1), name, 'single', mode, options, standingsConfig);
  await manager.addEntriesToDiscipline(entries, discipline._id);
  const stageId = persistence.reader.stagesByDiscipline(discipline._id)[0]._id;
  await manager.startStages([stageId], { skipGroupCreation: true });
  return { disciplineId: discipline._id, stageId, groupId: persistence.reader.groupsByStage(stageId)[0]._id };
}

/** A discipline whose stage started from a seed, a bracket whose first round is given, after its check-in stage. */
export async function startSeededGroup(tournament: BareTournament, name: string, entries: Entry[], seed: GroupSeed): Promise<StartedGroup> {
  const { manager, persistence } = tournament;
  const discipline = await manager.addDisciplineWithStage(name, name.slice(0, 1), 'Check-in', 'single', seed.tournamentMode, {}, NO_COLUMNS);
  await manager.addEntriesToDiscipline(entries, discipline._id);
  const stage = await manager.createStageFromSeeds(discipline._id, name, NO_COLUMNS, [seed]);
  await manager.startStages([stage._id], { skipGroupCreation: true });
  return { disciplineId: discipline._id, stageId: stage._id, groupId: persistence.reader.groupsByStage(stage._id)[0]._id };
}

/** Direct play-offs of the entries as a ranked table gives them: first with second, third with fourth, and on. */
export function playoffPairs(entries: readonly Entry[]): GroupSeed {
  const seed = Array.from({ length: Math.ceil(entries.length / 2) }, (_, index) =>
    entries.slice(2 * index, 2 * index + 2).map((entry) => entry._id),
  );
  return { name: 'Playoffs', tournamentMode: 'direct_playoffs', seed };
}

/** What the presentation pieces need of a window, bound to the tournament: provider, names, the display's entry name. */
export function providePresentationOf(tournament: BareTournament): Provider[] {
  return [
    EntryNameService,
    { provide: TournamentProvider, useValue: tournament.provider },
    { provide: EntryNameComponent, useValue: DisplayEntryNameComponent },
  ];
}
