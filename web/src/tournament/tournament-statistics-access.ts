import type { TournamentStatisticsService } from '../engine';

/**
 * The statistics of the tournament a page shows. The main window binds it to the open-tournament service; views
 * without it (tests, harness pages) measure nothing against averages.
 */
export abstract class TournamentStatisticsAccess {
  abstract readonly statistics: TournamentStatisticsService;
}
