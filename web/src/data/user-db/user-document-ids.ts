const TABLE_SOCCER = 'table_soccer';

/**
 * The ids of the documents of the user's database for one sport: table soccer's as they are, every other sport's
 * with the sport key and "-" in front, so the sports of one user never share a document.
 */
export class UserDocumentIds {
  readonly settings: string;
  readonly displayConfig: string;
  readonly playerPrefix: string;
  readonly unknownPlayersPrefix: string;

  constructor(sport: string) {
    const prefix = sport === TABLE_SOCCER ? '' : `${sport}-`;
    this.settings = `${prefix}qor-user-settings`;
    this.displayConfig = `${prefix}qor-display-config`;
    this.playerPrefix = `${prefix}player-`;
    this.unknownPlayersPrefix = `${prefix}unknown-players-`;
  }

  unknownPlayers(tournamentId: string): string {
    return `${this.unknownPlayersPrefix}${tournamentId}`;
  }
}
