import { MatchConfiguration, StageOptions } from '../records/competition';
import { EncounterResult } from '../records/match';
import { callHelper } from './engine-helper';

/** What the typed sets of one encounter still need: 1 another set, -1 one set less, 0 nothing. */
export type EncounterInputState = -1 | 0 | 1;

/**
 * The encounters as the result dialog shows them: one per match configuration of the options at least, each
 * filled up with empty sets to its configuration's number of sets.
 */
export function padEncounters(encounters: readonly EncounterResult[], options: StageOptions): EncounterResult[] {
    return callHelper<EncounterResult[]>('padEncounters', [encounters, options]);
}

/** The match configurations a result is entered for: the options' own, else the default one. */
export function matchConfigurations(options: StageOptions): MatchConfiguration[] {
    return callHelper<MatchConfiguration[]>('matchConfigurations', [options]);
}

/** Whether one encounter's typed sets need another set, one set less, or fit. */
export function encounterInputState(sets: EncounterResult, configuration: MatchConfiguration): EncounterInputState {
    return callHelper<EncounterInputState>('encounterInputState', [sets, configuration]);
}

/**
 * Whether a result may mark its match played: one decided encounter per configuration and whole scores;
 * strict refuses level sets even where the configuration allows a draw.
 */
export function isValidResult(encounters: readonly EncounterResult[], strict: boolean, options: StageOptions): boolean {
    return callHelper<boolean>('isValidResult', [encounters, strict, options]);
}
