import type { Dialog } from '@angular/cdk/dialog';
import { firstValueFrom } from 'rxjs';

import { errorToMessage } from '../../engine/helpers/error-to-message';
import { openConfirmationDialog } from '../../ui-kit/dialogs/confirmation-dialog.component';

/** Tells that a change could not be stored; answers whether the user asked to reload the application. */
export async function askReloadAfterSaveError(dialog: Dialog, error: unknown): Promise<boolean> {
  const reference = openConfirmationDialog(dialog, {
    headline: 'TOURNAMENT-DIALOG_HEADLINE-TOURNAMENT_SAVE_ERROR',
    message: 'TOURNAMENT-DIALOG_MESSAGE-TOURNAMENT_SAVE_ERROR',
    messageParams: { error: errorToMessage(error) },
    mainButtonLabel: 'TOURNAMENT-DIALOG_BTN-TOURNAMENT_SAVE_ERROR',
    cancelButtonLabel: 'COMMON-BTN-CLOSE',
  });
  return (await firstValueFrom(reference.closed, { defaultValue: undefined })) === true;
}
