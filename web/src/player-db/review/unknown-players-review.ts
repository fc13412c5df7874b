import type { DBPlayer } from '../../data/players/db-player';
import { LocalDBPlayer, type PlayerRef } from '../../data/players/local-db-player';
import { LOCAL_PLAYER_DB } from '../../data/players/player-db-names';
import { isNameOnlyUnknownPlayer, type UnknownPlayer, type UnknownPlayersRecord } from '../../data/players/unknown-players-record';

/** What the review needs of the player databases. */
export interface UnknownPlayersLookup {
  getUnknownPlayers(): Promise<UnknownPlayersRecord[]>;
  deletePlayer(recordId: string, playerId: string): Promise<void>;
  deleteTournament(recordId: string): Promise<void>;
  getPlayerByRef(ref: PlayerRef): LocalDBPlayer | undefined;
  getExternalPlayer(id: string, source: string): DBPlayer | undefined;
  newPlayerId(): Promise<string>;
  addPlayerIfNew(player: LocalDBPlayer): Promise<LocalDBPlayer>;
}

export interface ReviewLog {
  error(message: string, error?: unknown): void;
}

/** A record player with its federation record, looked up for display. */
export type ReviewPlayer = UnknownPlayer & { record?: DBPlayer };

export interface ReviewRecord {
  _id: string;
  tournamentName: string;
  tournamentDate: string;
  players: ReviewPlayer[];
}

export interface ReviewList {
  records: ReviewRecord[];
  /** The ids of the records that start expanded. */
  expanded: string[];
}

/** What the review state shows above the form. */
export interface ReviewInfo {
  recordId: string;
  playerId: string;
  tournamentName: string;
  tournamentDate: string;
  disciplineShortName: string;
  disciplineName: string;
  groupName: string;
  /** The place for the place text: 0 when the player has none. */
  place: number;
}

export function reviewPlayerName(player: UnknownPlayer): string {
  return isNameOnlyUnknownPlayer(player) ? player.name : `${player.firstName} ${player.lastName}`.trim();
}

/** The review's work on the stored records, kept apart from the dialog so that every rule is testable. */
export class UnknownPlayersReview {
  constructor(
    private readonly lookup: UnknownPlayersLookup,
    private readonly log: ReviewLog,
  ) {}

  /** Reads the records, drops players already in the list (and removes them from storage), looks up the rest. */
  async open(): Promise<ReviewList> {
    const stored = [...(await this.lookup.getUnknownPlayers())].sort((a, b) =>
      a.tournamentDate < b.tournamentDate ? 1 : a.tournamentDate > b.tournamentDate ? -1 : 0,
    );
    const covered: { recordId: string; playerId: string }[] = [];
    const records: ReviewRecord[] = [];
    for (const record of stored) {
      const players: ReviewPlayer[] = [];
      for (const player of record.players) {
        if (isNameOnlyUnknownPlayer(player)) {
          players.push(player);
        } else if (player.source === LOCAL_PLAYER_DB || this.lookup.getPlayerByRef({ source: player.source, _id: player._id })) {
          covered.push({ recordId: record._id, playerId: player._id });
        } else {
          const found = this.lookUp(player._id, player.source);
          if (found) players.push({ ...player, record: found });
        }
      }
      if (players.length > 0) {
        records.push({ _id: record._id, tournamentName: record.tournamentName, tournamentDate: record.tournamentDate, players });
      }
    }
    for (const { recordId, playerId } of covered) await this.quietly(() => this.lookup.deletePlayer(recordId, playerId));
    return { records, expanded: records.length === 1 ? [records[0]._id] : [] };
  }

  async draft(player: ReviewPlayer): Promise<LocalDBPlayer> {
    const id = await this.lookup.newPlayerId();
    return player.record ? LocalDBPlayer.fromDBPlayer(id, player.record) : LocalDBPlayer.fromUnknownPlayer(id, player);
  }

  info(record: ReviewRecord, player: ReviewPlayer): ReviewInfo {
    return {
      recordId: record._id,
      playerId: player._id,
      tournamentName: record.tournamentName,
      tournamentDate: record.tournamentDate,
      disciplineShortName: player.disciplineShortName,
      disciplineName: player.disciplineName,
      groupName: player.lastStageName,
      place: Math.max(player.lastStageResult, 0),
    };
  }

  /** Adds the draft unless a local player holds its link, then removes the unknown player from every record. */
  async save(records: readonly ReviewRecord[], playerId: string, draft: LocalDBPlayer): Promise<ReviewRecord[]> {
    try {
      await this.lookup.addPlayerIfNew(draft);
    } catch (error) {
      this.log.error('Error adding player', error);
      return [...records];
    }
    const holding = records.filter((record) => record.players.some((player) => player._id === playerId));
    for (const record of holding) await this.quietly(() => this.lookup.deletePlayer(record._id, playerId));
    return withoutPlayer(records, playerId);
  }

  async add(records: readonly ReviewRecord[], player: ReviewPlayer): Promise<ReviewRecord[]> {
    return this.save(records, player._id, await this.draft(player));
  }

  /** Adds every player of the record directly, in list order. */
  async addAll(records: readonly ReviewRecord[], recordId: string): Promise<ReviewRecord[]> {
    let next = [...records];
    const players = records.find((record) => record._id === recordId)?.players ?? [];
    for (const player of players) next = await this.add(next, player);
    return next;
  }

  async deletePlayer(records: readonly ReviewRecord[], recordId: string, playerId: string): Promise<ReviewRecord[]> {
    await this.lookup.deletePlayer(recordId, playerId);
    return records
      .map((record) => (record._id === recordId ? { ...record, players: record.players.filter((player) => player._id !== playerId) } : record))
      .filter((record) => record.players.length > 0);
  }

  async deleteRecord(records: readonly ReviewRecord[], recordId: string): Promise<ReviewRecord[]> {
    await this.lookup.deleteTournament(recordId);
    return records.filter((record) => record._id !== recordId);
  }

  private lookUp(id: string, source: string): DBPlayer | undefined {
    try {
      const found = this.lookup.getExternalPlayer(id, source);
      if (found) return found;
      this.log.error('Error getting external player', new Error(`${source}/${id} not found`));
    } catch (error) {
      this.log.error('Error getting external player', error);
    }
    return undefined;
  }

  private async quietly(work: () => Promise<void>): Promise<void> {
    try {
      await work();
    } catch (error) {
      this.log.error('Error removing unknown player', error);
    }
  }
}

function withoutPlayer(records: readonly ReviewRecord[], playerId: string): ReviewRecord[] {
  return records
    .map((record) => ({ ...record, players: record.players.filter((player) => player._id !== playerId) }))
    .filter((record) => record.players.length > 0);
}
