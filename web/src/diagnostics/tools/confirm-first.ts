import { Dialog } from '@angular/cdk/dialog';
import { firstValueFrom } from 'rxjs';

import { openConfirmationDialog } from '../../ui-kit/dialogs/confirmation-dialog.component';

/** Asks with the kit's confirmation; true only when the organiser confirmed. */
export async function confirmFirst(dialog: Dialog, headline: string, message: string): Promise<boolean> {
  const reference = openConfirmationDialog(dialog, { headline, message, mainButtonLabel: 'OK' });
  return (await firstValueFrom(reference.closed, { defaultValue: undefined })) === true;
}
