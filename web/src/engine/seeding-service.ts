import type { PersistenceService } from './persistence-service';
import { StageStandingsFilter } from './reader-options';
import type { StageOptions } from './records/competition';
import type { Entry } from './records/entries';
import type { EntryId, StageId } from './records/ids';
import type { MatchSide } from './records/match';

/** Which rows of a source stage seed a new stage, how they form teams and how they are placed. */
export interface SeedRequest {
    name: string;
    mode: string;
    source: StageStandingsFilter;
    /** 1-based and inclusive, counted across the groups place by place. */
    fromPlace?: number;
    toPlace?: number;
    createTeams?: boolean;
    teamSeedingMode?: string;
    entrySeedingMode?: string;
    options?: StageOptions;
}

/** A new stage's first round, the team entries it needs, and the source entries that found no place. */
export interface SeedResult {
    seed: MatchSide[][];
    newEntries: Entry[];
    leftOut: EntryId[];
}

/** The seeding service's questions about a source stage of the open tournament; they only read. */
export class SeedingService {
    constructor(private readonly persistence: PersistenceService) {}

    /** Whether every poule of the stage (or of the filter) has rows that each hold a final place. */
    poulesFinished(sourceStageId: StageId, filter: StageStandingsFilter = {}): boolean {
        return this.persistence.session.ask('seeding', 'poulesFinished', [sourceStageId, filter]);
    }

    /** Fails with the engine's error for a seeding the rows do not allow. */
    getSeed(sourceStageId: StageId, request: SeedRequest): SeedResult {
        return this.persistence.session.ask('seeding', 'getSeed', [sourceStageId, request]);
    }
}
