import type { Discipline, EntryType, Stage, Tournament, TournamentReader } from '../../engine';

/** What the flow knows of the tournament's disciplines as a whole. */
export interface EntryFlowConfig {
  /** Single-discipline check-in can be offered. */
  sdcPossible: boolean;
  /** Single-discipline check-in is on. */
  sdc: boolean;
  /** The entry type of the disciplines when all share one. */
  globalEntryType?: EntryType;
  playersPerTeam: number;
  multiDiscipline: boolean;
  /** Some discipline takes players (not only named teams). */
  playerInputPossible: boolean;
}

export const INITIAL_ENTRY_FLOW_CONFIG: EntryFlowConfig = {
  sdcPossible: false,
  sdc: false,
  playersPerTeam: 2,
  multiDiscipline: false,
  playerInputPossible: false,
};

const DEFAULT_TEAM_SIZE = 2;

export function entryFlowConfig(tournament: Tournament, disciplines: readonly Discipline[], reader: TournamentReader): EntryFlowConfig {
  const entryTypes = new Set(disciplines.map((discipline) => discipline.entryType));
  const teamSizes = new Set(
    disciplines.flatMap((discipline) => reader.stagesByDiscipline(discipline._id).map((stage) => stage.options.numPlayersPerTeam)),
  );
  const [globalEntryType] = entryTypes;
  const [teamSize] = teamSizes;
  // One kind of entry of one size everywhere: a player is checked in to one discipline at a time.
  const sdcPossible = entryTypes.size === 1 && teamSizes.size === 1 && (globalEntryType === 'byp' || disciplines.length > 1);
  return {
    sdcPossible,
    sdc: sdcPossible && !tournament.options.disableSingleDisciplineCheckInMode,
    ...(globalEntryType === undefined ? {} : { globalEntryType }),
    playersPerTeam: teamSize ?? DEFAULT_TEAM_SIZE,
    multiDiscipline: disciplines.length > 1,
    playerInputPossible: disciplines.some((discipline) => discipline.entryType !== 'team_name'),
  };
}

/** Members a team of the discipline needs: 1 unless it is a fixed team, then its latest stage's size. */
export function requiredPlayersForTeam(reader: TournamentReader, discipline: Discipline | undefined, config: EntryFlowConfig): number {
  if (!discipline) return config.playersPerTeam;
  if (discipline.entryType !== 'byp') return 1;
  return reader.latestStageOrNullByDiscipline(discipline._id)?.options.numPlayersPerTeam ?? DEFAULT_TEAM_SIZE;
}

/** A stage still open to entries. */
export const isBeforeStart = (stage: Stage | null | undefined): boolean => !stage || stage.state === 'planned' || stage.state === 'group-creation';
