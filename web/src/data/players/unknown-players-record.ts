/** Where an unknown player played last in a discipline of a finished tournament. */
interface UnknownPlayerPlace {
  _id: string;
  disciplineName: string;
  disciplineShortName: string;
  /** The group's name in the discipline's latest stage, empty when the player had no place there. */
  lastStageName: string;
  /** The standings row's result in that stage; -1 when there is none. */
  lastStageResult: number;
}

/** A player known by a typed name only. */
export interface NameOnlyUnknownPlayer extends UnknownPlayerPlace {
  name: string;
}

/** A player from an organisation player database who is not in the user's own list. */
export interface RecordUnknownPlayer extends UnknownPlayerPlace {
  firstName: string;
  lastName: string;
  /** The database of the entry's first reference. */
  source: string;
}

export type UnknownPlayer = NameOnlyUnknownPlayer | RecordUnknownPlayer;

/** The unknown players of one finished tournament, a document of the user's database. */
export interface UnknownPlayersRecord {
  _id: string;
  _rev?: string;
  tournamentId: string;
  tournamentName: string;
  /** The tournament's start time, or empty text. */
  tournamentDate: string;
  players: UnknownPlayer[];
  sport?: string;
  type?: 'unknown-players';
}

export function isNameOnlyUnknownPlayer(player: UnknownPlayer): player is NameOnlyUnknownPlayer {
  return 'name' in player;
}
