import type { ModeCapabilities } from '../../../../engine/helpers/mode-config';
import type { Stage, StageOptions } from '../../../../engine/records/competition';

/**
 * Whether the group's number of rounds is planned, and so chosen here: where the mode draws rounds ahead, only while
 * it does so and a number is set; elsewhere whenever a number is set.
 */
export function hasPlannedRounds(options: StageOptions | undefined, capabilities: Pick<ModeCapabilities, 'supportsPreDraw'>): boolean {
  const planned = typeof options?.numRoundsPlanned === 'number';
  return capabilities.supportsPreDraw ? planned && options?.preDrawMatches === true : planned;
}

/** The latest stage of every discipline, each once however many disciplines share it, in discipline order. */
export function distinctStages(latest: readonly (Stage | null | undefined)[]): Stage[] {
  const stages: Stage[] = [];
  for (const stage of latest) {
    if (stage && !stages.some((seen) => seen._id === stage._id)) stages.push(stage);
  }
  return stages;
}
