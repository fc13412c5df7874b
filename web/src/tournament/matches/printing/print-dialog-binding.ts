import { Dialog } from '@angular/cdk/dialog';
import { inject, type Provider } from '@angular/core';

import { TOURNAMENT_PRINT } from '../../tournament-print';

/** The overflow menu's "Print": the print dialog, loaded with its generator code when first opened. */
export function providePrintDialog(): Provider {
  return {
    provide: TOURNAMENT_PRINT,
    useFactory: () => {
      const dialog = inject(Dialog);
      return (tournamentId: string) =>
        void import('./print-dialog.component').then((page) => page.openPrintDialog(dialog, tournamentId));
    },
  };
}
