import { inject, Injectable } from '@angular/core';

import { LoggerFactory } from '../../engine/logging/logger-factory';
import type { TournamentReader } from '../../engine/tournament-reader';
import { UserDBService } from '../user-db/user-db.service';
import { UserSettingsService } from '../user-db/user-settings.service';
import { collectUnknownPlayers } from './collect-unknown-players';
import type { UnknownPlayersRecord } from './unknown-players-record';

/** The players of finished tournaments who are in none of the user's databases, kept for the user to review. */
@Injectable({ providedIn: 'root' })
export class UnknownPlayersService {
  private readonly log = LoggerFactory.get('UnknownPlayersService');
  private readonly userDb = inject(UserDBService);
  private readonly settings = inject(UserSettingsService);

  readonly unknownPlayersUpdate$ = this.userDb.unknownPlayersUpdate$;

  getUnknownPlayers(): Promise<UnknownPlayersRecord[]> {
    return this.userDb.getUnknownPlayers();
  }

  deleteTournament(documentId: string): Promise<void> {
    return this.userDb.deleteUnknownPlayers(documentId);
  }

  deletePlayer(documentId: string, playerId: string): Promise<void> {
    return this.userDb.deleteSingleUnknownPlayer(documentId, playerId);
  }

  /** Keeps the unknown players of the ended tournament, while the own list takes over federation data. */
  async saveUnknownPlayersFromTournament(reader: TournamentReader): Promise<void> {
    if (this.settings.localPlayerDBSettings()?.useExternalDatabase !== true) return;
    const record = collectUnknownPlayers(reader, this.userDb.ids.unknownPlayers(reader.tournamentId()));
    // A tournament of known players only leaves nothing to review.
    if (record.players.length === 0) return;
    this.log.info(`Keeping ${record.players.length} unknown player(s) of ${record.tournamentName}`);
    await this.userDb.saveUnknownPlayers(record);
  }
}
