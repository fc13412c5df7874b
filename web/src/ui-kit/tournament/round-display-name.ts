import { TranslateService } from '@ngx-translate/core';

import type { Round } from '../../engine';

/** The parts of a round its name is made of. */
export type NamedRound = Pick<Round, 'index' | 'nameParams'> & { name?: string };

export interface RoundNameOptions {
  /** The short form: every round-name key has a twin prefixed "SHORT_". */
  short?: boolean;
  /** The key of a round that has no name of its own; it gets the round's number as `index`. */
  defaultKey?: string;
}

export const DEFAULT_ROUND_NAME_KEY = 'COMMON-TOURNAMENT-ROUND_NAME';

/** A round's name in the user's language: its own name key with its parameters, else the default key with its number. */
export function roundDisplayName(translate: TranslateService, round: NamedRound, options: RoundNameOptions = {}): string {
  const prefix = options.short ? 'SHORT_' : '';
  // A message that is only a parameter ("{index}") gives the parameter's value itself.
  const text = round.name
    ? translate.instant(prefix + round.name, round.nameParams ?? {})
    : translate.instant(prefix + (options.defaultKey ?? DEFAULT_ROUND_NAME_KEY), { index: round.index + 1 });
  return String(text);
}
