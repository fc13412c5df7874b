import type { JsonRecord } from '../../../engine/records/json';
import type { Discipline } from '../../../engine/records/competition';
import type { TournamentReader } from '../../../engine/tournament-reader';
import type { BeforePreliminaryHook } from '../../../data/tournament/tournament-wizards';

/** One tree of an elimination proposal: the range of preliminary places it takes and how it is played. */
export interface ProposedTree extends JsonRecord {
  name: string;
  fromPlace: number;
  toPlace: number;
  koMode: string;
  thirdPlace: boolean;
  createTeams: boolean;
  hasMatchConfiguration: boolean;
  numEncounters: number;
  matchConfigurations: JsonRecord[];
}

/** The elimination stages a wizard proposes after the preliminary, and which of their fields stay open. */
export interface EliminationProposal {
  mutable: boolean;
  mutableFields: string[];
  trees: ProposedTree[];
}

export type BeforeEliminationHook = (
  reader: TournamentReader,
  discipline: Discipline,
  preliminaryStageId: string,
) => EliminationProposal;

/** A wizard named by a tournament's `wizzard` field. */
export interface WizzardDefinition {
  name: string;
  /** Relative to the tournament's address. */
  settingsUrl: string;
  beforePreliminaryHook: BeforePreliminaryHook;
  beforeEliminationHook: BeforeEliminationHook;
}
