export type TournamentState = 'planned' | 'pre-registration' | 'check-in' | 'ready' | 'running' | 'finished';
export type StageState = 'planned' | 'ready' | 'group-creation' | 'running' | 'finished' | 'cancelled';
export type GroupState = 'planned' | 'ready' | 'running' | 'finished' | 'cancelled';
export type MatchState = 'open' | 'planned' | 'running' | 'paused' | 'played' | 'bye' | 'skipped' | 'incomplete';
export type EntryType = 'single' | 'dyp' | 'monster_dyp' | 'byp' | 'team_name';
export type EntryKind = 'player' | 'player_name' | 'team_name' | 'team' | 'pre-registration-no-partner';
export type RoundName =
    | 'FINALS'
    | 'THIRD_PLACE'
    | 'BASE_ROUND'
    | 'WINNER_BRACKET'
    | 'LOSER_BRACKET'
    | 'DIRECT_PLAYOFFS_PLACE'
    | 'POULE_ROUND'
    | 'BARRAGE';
