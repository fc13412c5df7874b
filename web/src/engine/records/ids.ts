// Record ids are plain texts; the names tell which record kind an id refers to.
export type TournamentId = string;
export type DisciplineId = string;
export type StageId = string;
export type GroupId = string;
export type RoundId = string;
export type MatchId = string;
export type EntryId = string;
export type CourtId = string;
