import type { TournamentOptions } from '../../../engine/records/competition';
import { activeMatchSize, type ActiveMatchSize } from './active-match-size';

export type MatchAnnouncement = 'manual' | 'automatic';

export const LONG_MATCH_THRESHOLDS: readonly number[] = [0, 1, 2, 3, 4, 5, 10, 15, 20];

/** The four options the page's settings edit, always written together. */
export interface ActiveMatchesSettings {
  matchAnnouncement: MatchAnnouncement;
  activeMatchSize: ActiveMatchSize;
  longMatchIndicatorEnabled: boolean;
  longMatchIndicatorThreshold: number;
}

/** The settings as stored; a value outside its choices, or none, means the option's default. */
export function activeMatchesSettings(options: TournamentOptions | undefined): ActiveMatchesSettings {
  const threshold = options?.longMatchIndicatorThreshold;
  return {
    matchAnnouncement: options?.matchAnnouncement === 'automatic' ? 'automatic' : 'manual',
    activeMatchSize: activeMatchSize(options),
    longMatchIndicatorEnabled: typeof options?.longMatchIndicatorEnabled === 'boolean' ? options.longMatchIndicatorEnabled : true,
    longMatchIndicatorThreshold: threshold !== undefined && LONG_MATCH_THRESHOLDS.includes(threshold) ? threshold : 0,
  };
}
