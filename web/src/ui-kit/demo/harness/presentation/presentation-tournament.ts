import type { StandingsConfig } from '../../../../engine';
import {
  BareTournament,
  bareTournament,
  namedPlayers,
  playoffPairs,
  StartedGroup,
  startGroup,
  startSeededGroup,
} from '../../../testing/bare-tournament';

/** The groups the presentation page shows. */
export interface PresentationGroups {
  readonly single: StartedGroup;
  readonly double: StartedGroup;
  readonly playoffs: StartedGroup;
  readonly swiss: StartedGroup;
}

export const PRESENTATION_TOURNAMENT_ID = 'qor:Presentation01';

const SWISS_STANDINGS: StandingsConfig = {
  columns: [
    { _id: 'points', sort: true, visible: true },
    { _id: 'bh1', sort: true, visible: true },
    { _id: 'matches', sort: false, visible: true },
  ],
  direction: 'rtl',
  hidePaused: false,
  hideRemoved: true,
};

/**
 * A tournament built with the facade: an elimination of 8 with the third place, a double elimination of 8, direct
 * play-offs of 5 and a Swiss system of 4, each started and nothing played.
 */
export async function presentationTournament(): Promise<{ tournament: BareTournament; groups: PresentationGroups }> {
  const tournament = await bareTournament(PRESENTATION_TOURNAMENT_ID);
  const inOrder = { randomizeEntries: false };
  const groups: PresentationGroups = {
    single: await startGroup(tournament, 'Singles', 'elimination', namedPlayers('S', 8), { ...inOrder, eliminationThirdPlace: true }),
    double: await startGroup(tournament, 'Double', 'double_elimination', namedPlayers('D', 8), inOrder),
    playoffs: await startSeededGroup(tournament, 'Playoffs', namedPlayers('P', 5), playoffPairs(namedPlayers('P', 5))),
    swiss: await startGroup(tournament, 'Swiss', 'swiss', namedPlayers('W', 4), { ...inOrder, numRoundsPlanned: 3 }, SWISS_STANDINGS),
  };
  return { tournament, groups };
}
