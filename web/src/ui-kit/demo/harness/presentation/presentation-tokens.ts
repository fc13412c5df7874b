import { InjectionToken } from '@angular/core';

import { BareTournament } from '../../../testing/bare-tournament';
import { PresentationGroups } from './presentation-tournament';

/** The page's tournament and its groups, built before the page starts. */
export const PRESENTATION_TOURNAMENT = new InjectionToken<BareTournament>('PRESENTATION_TOURNAMENT');
export const PRESENTATION_GROUPS = new InjectionToken<PresentationGroups>('PRESENTATION_GROUPS');
