import { InjectionToken } from '@angular/core';

/** Opens the print dialog for a tournament; bound once the printing pages exist, until then no print item shows. */
export const TOURNAMENT_PRINT = new InjectionToken<(tournamentId: string) => void>('TOURNAMENT_PRINT');
