import { inject, Injectable } from '@angular/core';
import { TranslateService } from '@ngx-translate/core';

import type { JsonRecord } from '../../engine/records/json';
import { PlayerDbLoaderService } from '../players/player-db-loader.service';
import type { TransactionLogDump } from '../tournament-store/stored-transaction';
import { TournamentDbService } from '../tournament-store/tournament-db.service';
import { type LoadedTournament, TournamentLoaderService } from '../tournament/tournament-loader.service';
import { SPORT_XML_PLAYER_DB, sportPlayerDetails } from './sport-player-details';
import { sportXMLFileNames } from './sport-xml-file-names';

export const DUMP_FALLBACK_NAME = 'tournament-dump';
const GROUP_TEXT_KEYS = ['COMMON-QUALIFICATION', 'COMMON-PRELIMINARY_ROUND', 'COMMON-ELIMINATION'];

export interface SportXMLFile {
  filename: string;
  data: string;
}

/** The export forms of a stored tournament, made without opening it in the window. */
@Injectable({ providedIn: 'root' })
export class TournamentExportService {
  private readonly loader = inject(TournamentLoaderService);
  private readonly store = inject(TournamentDbService);
  private readonly players = inject(PlayerDbLoaderService);
  private readonly translate = inject(TranslateService);

  /** The hashed export; a forked log fails with TournamentConflictError. */
  async exportTournament(tournamentId: string): Promise<JsonRecord> {
    const loaded = await this.loader.loadTournament(tournamentId);
    return destroyedAfter(loaded, () => loaded.reader.exportTournament(tournamentId));
  }

  /** The live log with its meta row; never validated, so it also saves a broken log. */
  async exportDatabaseDump(tournamentId: string): Promise<TransactionLogDump> {
    const [meta, transactions] = await Promise.all([
      this.store.getTournamentMeta(tournamentId),
      this.store.getTransactions(tournamentId),
    ]);
    return { name: meta?.name || DUMP_FALLBACK_NAME, ...(meta ? { meta } : {}), transactions };
  }

  /** One sport-XML file per group of every stage. */
  async exportTournamentAsSportXML(tournamentId: string): Promise<SportXMLFile[]> {
    const [loading, details] = await Promise.allSettled([
      this.loader.loadTournament(tournamentId),
      this.playerDetails(),
    ]);
    if (loading.status === 'rejected') throw loading.reason;
    const loaded = loading.value;
    return destroyedAfter(loaded, () => {
      if (details.status === 'rejected') throw details.reason;
      const documents = loaded.reader.exportSportXML(details.value, this.groupTexts());
      const names = sportXMLFileNames(documents.map((document) => document.disciplineName));
      return documents.map((document, index) => ({ filename: names[index], data: document.xml }));
    });
  }

  private async playerDetails() {
    const players = await this.players.load();
    return sportPlayerDetails(players, (player) =>
      player.source === undefined ? undefined : this.players.getExternalPlayer(player._id, player.source, SPORT_XML_PLAYER_DB),
    );
  }

  private groupTexts(): Record<string, string> {
    return Object.fromEntries(GROUP_TEXT_KEYS.map((key) => [key, this.translate.instant(key) as string]));
  }
}

/** Every engine session made for an export is destroyed after it, also on failure. */
function destroyedAfter<T>(loaded: LoadedTournament, work: () => T): T {
  try {
    return work();
  } finally {
    loaded.persistence.destroy();
  }
}
