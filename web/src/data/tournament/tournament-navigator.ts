import type { Router } from '@angular/router';

import { LoggerFactory } from '../../engine/logging/logger-factory';
import type { Tournament } from '../../engine/records/competition';
import type { TournamentReader } from '../../engine/tournament-reader';
import type { TournamentWizards } from './tournament-wizards';

export const DISCIPLINE_VIEWS = ['main', 'edit-groups', 'create-elimination', 'create-poules'] as const;
export type DisciplineView = (typeof DISCIPLINE_VIEWS)[number];

/**
 * The routes of one open tournament. Every navigation replaces the current
 * history entry, so going back leaves the tournament instead of walking its views.
 */
export class TournamentNavigator {
  private readonly log = LoggerFactory.get('TournamentNavigator');

  constructor(
    private readonly router: Router,
    private readonly tournamentId: string,
    private readonly reader: TournamentReader,
    private readonly wizards: TournamentWizards,
  ) {}

  toSettings(): Promise<boolean> {
    const route = this.wizards.getSettingsUrl(this.wizzard());
    return route === undefined ? this.toAllSettings() : this.go(route.replace(/^\/+/, ''));
  }

  toAllSettings(): Promise<boolean> {
    return this.go('settings');
  }

  toCheckIn(): Promise<boolean> {
    return this.go('entries/check-in');
  }

  toPreRegistration(): Promise<boolean> {
    return this.go('entries/pre-registration');
  }

  toEntries(): Promise<boolean> {
    return this.reader.tournamentState(this.tournamentId) === 'pre-registration'
      ? this.toPreRegistration()
      : this.toCheckIn();
  }

  toActiveMatches(): Promise<boolean> {
    return this.go('active');
  }

  toCourts(): Promise<boolean> {
    return this.go('courts');
  }

  toMessages(): Promise<boolean> {
    return this.go('messages');
  }

  toScreens(): Promise<boolean> {
    return this.go('displays');
  }

  toDisciplineView(disciplineId: string, stageId: string, view: DisciplineView): Promise<boolean> {
    if (!DISCIPLINE_VIEWS.includes(view)) throw new Error(`Unknown discipline view ${String(view)}`);
    return this.go(`${disciplineId}/${stageId}/${view}`);
  }

  toDisciplineMain(disciplineId: string, stageId: string): Promise<boolean> {
    return this.toDisciplineView(disciplineId, stageId, 'main');
  }

  toCreateElimination(disciplineId: string, stageId: string): Promise<boolean> {
    return this.toDisciplineView(disciplineId, stageId, 'create-elimination');
  }

  toCreatePoules(disciplineId: string, stageId: string): Promise<boolean> {
    return this.toDisciplineView(disciplineId, stageId, 'create-poules');
  }

  /** The view that fits the tournament's state; `initial` opens a running tournament on its active matches. */
  async toTournament(disciplineId: string, stageId: string, { initial = false } = {}): Promise<void> {
    const tournament = this.tournament();
    if (!tournament) {
      this.log.info(`toTournament - Tournament ${this.tournamentId} not found`);
      return;
    }
    // A state outside the known ones is reported, never guessed at.
    const state: string = tournament.state;
    switch (state) {
      case 'planned':
        await this.toSettings();
        return;
      case 'check-in':
        await this.toCheckIn();
        return;
      case 'pre-registration':
        await this.toPreRegistration();
        return;
      case 'ready':
      case 'running':
        await (initial ? this.toActiveMatches() : this.toDisciplineMain(disciplineId, stageId));
        return;
      case 'cancelled':
      case 'finished':
        await this.toDisciplineMain(disciplineId, stageId);
        return;
      default:
        this.log.error(`toTournament - Unknown tournament state ${state}`);
    }
  }

  private wizzard(): string | undefined {
    return this.tournament()?.wizzard;
  }

  private tournament(): Tournament | undefined {
    try {
      return this.reader.tournamentById(this.tournamentId) ?? undefined;
    } catch {
      return undefined;
    }
  }

  private go(path: string): Promise<boolean> {
    return this.router.navigateByUrl(`/${this.tournamentId}/${path}`, { replaceUrl: true });
  }
}
