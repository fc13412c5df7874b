import { InjectionToken } from '@angular/core';

import type { StageOptionRules } from '../engine/helpers/stage-option-rules';

/** The engine's rules that the configuration's defaults are read through; the application provides them. */
export const STAGE_OPTION_RULES = new InjectionToken<StageOptionRules>('STAGE_OPTION_RULES');
