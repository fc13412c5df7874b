import { Observable } from 'rxjs';

import type { PersistenceService } from './persistence-service';
import { TournamentId } from './records/ids';
import { TournamentStatistics } from './records/statistics';

/** Progress, durations and expected ends of the tournament, following its streams. */
export class TournamentStatisticsService {
    constructor(private readonly persistence: PersistenceService) {}

    /** The latest statistics; completes when the tournament is closed. */
    statistics(): Observable<TournamentStatistics> {
        return this.persistence.session.stream('statistics', []);
    }

    /** Starts following the tournament. */
    updateStatistics(tournamentId: TournamentId): void {
        this.persistence.session.ask('statistics', 'updateStatistics', [tournamentId]);
    }
}
