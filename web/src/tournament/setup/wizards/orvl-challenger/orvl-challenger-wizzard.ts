import type { WizzardDefinition } from '../wizzard-definition';
import { challengerBeforeElimination, challengerBeforePreliminary } from './challenger-hooks';

/** The federation's challenger series: a Swiss preliminary with fixed rules, then divisions by field size. */
export const OrvlChallengerWizzard: WizzardDefinition = {
  name: 'orvl-challenger',
  settingsUrl: 'wizard/orvl-challenger/settings',
  beforePreliminaryHook: challengerBeforePreliminary,
  beforeEliminationHook: challengerBeforeElimination,
};
