import { TestBed } from '@angular/core/testing';

import { loadEngine } from '../../../engine/engine-module-loader';
import type { TournamentDump } from '../../../engine/records/tournament-dump';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../../engine/testing/engine-load-timeout';
import { DisplayTournamentService } from '../../window/display-tournament.service';
import sample from './sample-tournament.json';

const dump = sample as unknown as TournamentDump;

describe('the sample tournament', () => {
  beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

  it('has the form the standalone editor shows', () => {
    expect(dump).toMatchObject({ formatVersion: 2, sport: 'table_soccer', appVersion: '1.0', transactionNumber: 114 });
    expect(typeof dump.transactionTimestamp).toBe('number');
    expect(typeof dump.transactionInternalId).toBe('string');
    const counts = Object.fromEntries(
      (['tournaments', 'disciplines', 'stages', 'groups', 'entries', 'entryRelations', 'rounds', 'matches', 'standings', 'courts', 'courtAssignments', 'activeMatches', 'reannouncements', 'preRegistrations', 'entryFeePayments'] as const).map(
        (list) => [list, dump[list]?.length ?? 0],
      ),
    );
    expect(counts).toEqual({
      tournaments: 1,
      disciplines: 1,
      stages: 1,
      groups: 1,
      entries: 63,
      entryRelations: 21,
      rounds: 3,
      matches: 33,
      standings: 21,
      courts: 6,
      courtAssignments: 6,
      activeMatches: 6,
      reannouncements: 1,
      preRegistrations: 0,
      entryFeePayments: 0,
    });
    expect(dump.disciplines![0]!.entryType).toBe('byp');
    expect(dump.tournaments![0]!.state).toBe('running');
    expect(dump.groups![0]!.state).toBe('running');
    const [stage] = dump.stages!;
    expect(stage).toMatchObject({ name: 'Qualifying', tournamentMode: 'swiss', options: { numRoundsPlanned: 6 } });
    expect(stage!.options.matchConfigurations).toEqual([expect.objectContaining({ name: 'Encounter 1', numPoints: 6, draw: true })]);
    expect(dump.courts!.map((court) => court.name).sort()).toEqual(['1', '2', '3', '4', '5', '6']);
    const players = dump.entries!.filter((entry) => entry.type === 'player');
    expect(players).toHaveLength(42);
    expect(players.every((player) => player.firstName && player.lastName)).toBe(true);
  });

  it('loads into a replica with its six running matches', () => {
    TestBed.configureTestingModule({ providers: [DisplayTournamentService] });
    const replica = TestBed.inject(DisplayTournamentService);
    try {
      replica.loadDump(dump);
      expect(replica.currentTournamentId).toBe(dump.tournamentId);
      expect(replica.lastTransactionNumber()).toBe(114);
      expect(replica.reader.activeMatchesByTournament(dump.tournamentId)).toHaveLength(6);
    } finally {
      replica.destroy();
    }
  });
});
