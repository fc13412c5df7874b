/** The largest alpha of the tint, reached `transitionDuration` seconds past the limit. */
const FULL_TINT_ALPHA = 0.4;
/** Re-evaluations per second of transition: every 5,000 ms for the default 300 s. */
const EVALUATIONS_PER_TRANSITION_SECOND = 0.06;
/** Without a transition the tint is full at once; the element is still looked at every second. */
const INSTANT_TINT_INTERVAL_MS = 1_000;

export type MatchStart = Date | number | string | null | undefined;

export interface LongMatchSettings {
  averageMatchDuration: number;
  thresholdMinutes: number;
  transitionDuration: number;
}

/** Milliseconds since the epoch; undefined for none: 0 or less, an unreadable text, no finite number. */
export function startTimeOf(start: MatchStart): number | undefined {
  const time = start instanceof Date ? start.getTime() : typeof start === 'string' ? Date.parse(start) : start;
  return typeof time === 'number' && Number.isFinite(time) && time > 0 ? time : undefined;
}

const finiteOrZero = (value: number): number => (Number.isFinite(value) ? value : 0);

/** How often the tint is looked at again while the match runs. */
export function reevaluationInterval(transitionDuration: number): number {
  return transitionDuration > 0 && Number.isFinite(transitionDuration)
    ? transitionDuration / EVALUATIONS_PER_TRANSITION_SECOND
    : INSTANT_TINT_INTERVAL_MS;
}

/** The tint's alpha (three decimals) for a match running `elapsed` ms; 0 up to the limit. */
export function tintAlpha(elapsed: number, settings: LongMatchSettings): number {
  const limit = settings.averageMatchDuration + finiteOrZero(settings.thresholdMinutes) * 60_000;
  if (!(elapsed > limit)) return 0;
  const transition = settings.transitionDuration * 1_000;
  const strength = transition > 0 && Number.isFinite(transition) ? Math.min(1, (elapsed - limit) / transition) : 1;
  return Math.round(FULL_TINT_ALPHA * strength * 1_000) / 1_000;
}
