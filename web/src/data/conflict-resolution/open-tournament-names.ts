import { inject, Injectable } from '@angular/core';

import type { Entry } from '../../engine/records/entries';
import type { Match, MatchSide } from '../../engine/records/match';
import { EntryNameService } from '../../ui-kit/tournament/entry-name.service';
import { TournamentProvider } from '../../ui-kit/tournament/tournament-provider';

/**
 * What the change details read of the tournament open in the window. While
 * the conflict dialog holds up a load, none is open: then nothing is known.
 */
@Injectable()
export class OpenTournamentNames {
  private readonly tournament = inject(TournamentProvider);
  private readonly names = inject(EntryNameService);

  entryName(entryId: string): string | undefined {
    return this.tryReading(() => this.names.getEntryNameString(entryId) || undefined);
  }

  /** A side's name; a drawn team's players joined; nothing for an empty side or an unknown entry. */
  sideName(side: MatchSide): string | undefined {
    if (side === null) return undefined;
    if (typeof side === 'string') return this.entryName(side);
    const players = side.flatMap((slot) => (slot ? [this.entryName(slot)] : [])).filter((name) => name !== undefined);
    return players.length === 0 ? undefined : players.join(' / ');
  }

  match(matchId: string): Match | undefined {
    return this.tryReading(() => this.tournament.reader.matchOrNullById(matchId) ?? undefined);
  }

  playerName(entry: Entry): string {
    return this.names.getPlayerName(entry);
  }

  private tryReading<T>(read: () => T | undefined): T | undefined {
    try {
      return read();
    } catch {
      return undefined;
    }
  }
}
