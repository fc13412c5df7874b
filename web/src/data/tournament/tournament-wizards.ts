import type { StageOptions } from '../../engine/records/competition';
import type { TournamentReader } from '../../engine/tournament-reader';

/** What a wizard decides before a preliminary stage starts. */
export interface BeforePreliminaryDecision {
  mode?: string;
  options?: StageOptions;
  skipGroupCreation?: boolean;
}

export type BeforePreliminaryHook = (reader: TournamentReader, stageId: string) => BeforePreliminaryDecision;

/**
 * The wizards a tournament may have been created with, as the open tournament
 * asks them. The setup pages' registry is bound in their place.
 */
export abstract class TournamentWizards {
  /** The wizard's hook before a preliminary stage, if the tournament's wizard has one. */
  abstract getBeforePreliminaryHook(wizzard: string | undefined): BeforePreliminaryHook | undefined;

  /** The wizard's settings page relative to the tournament, if the tournament's wizard has one. */
  abstract getSettingsUrl(wizzard: string | undefined): string | undefined;
}
