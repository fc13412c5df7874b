import { DisciplineId, GroupId, RoundId, StageId, TournamentId } from './ids';
import { RoundName } from './states';

// Durations and averages are in milliseconds; an expected end is an ISO time.

export interface RoundStatistics {
    roundId: RoundId;
    name?: RoundName;
    nameParams?: Record<string, unknown>;
    index: number;
    numMatches: number;
    numMatchesFinished: number;
    numMatchesLeft: number;
    averageMatchDuration: number;
    expectedEndTime?: string;
    duration: number;
}

export interface GroupStatistics {
    groupId: GroupId;
    name: string;
    numMatches: number;
    numMatchesFinished: number;
    numMatchesLeft: number;
    numRounds: number;
    numRoundsFinished: number;
    numRoundsLeft: number;
    averageMatchDuration: number;
    averageRoundDuration: number;
    expectedEndTime?: string;
    rounds: RoundStatistics[];
}

export interface StageStatistics {
    stageId: StageId;
    name: string;
    numGroups: number;
    numGroupsFinished: number;
    numGroupsLeft: number;
    numRounds: number;
    numRoundsFinished: number;
    numRoundsLeft: number;
    numMatches: number;
    numMatchesFinished: number;
    numMatchesLeft: number;
    averageMatchDuration: number;
    averageRoundDuration: number;
    expectedEndTime?: string;
    groups: GroupStatistics[];
    disciplines: { _id: DisciplineId; name: string; shortName: string }[];
}

export interface TournamentStatistics {
    tournamentId: TournamentId;
    numStages: number;
    numStagesFinished: number;
    numStagesLeft: number;
    numGroups: number;
    numGroupsFinished: number;
    numGroupsLeft: number;
    numRounds: number;
    numRoundsFinished: number;
    numRoundsLeft: number;
    numMatches: number;
    numMatchesFinished: number;
    numMatchesLeft: number;
    averageMatchDuration: number;
    averageRoundDuration: number;
    expectedEndTime?: string;
    stages: StageStatistics[];
}
