import { Dialog } from '@angular/cdk/dialog';
import { inject } from '@angular/core';
import type { CanDeactivateFn } from '@angular/router';
import { firstValueFrom } from 'rxjs';

import { openConfirmationDialog } from '../../../ui-kit/dialogs/confirmation-dialog.component';

/** What the leave guard needs of the courts page. */
export interface UnsavedCourts {
  isDirty(): boolean;
  save(): Promise<boolean>;
}

/** Leaving the courts page with edits asks: save and leave, leave without saving, or (dismissed) stay. */
export const courtsUnsavedChangesGuard: CanDeactivateFn<UnsavedCourts> = async (page) => {
  if (!page.isDirty()) return true;
  const dialog = inject(Dialog);
  const choice = await firstValueFrom(
    openConfirmationDialog(dialog, {
      headline: 'TOURNAMENT-DIALOG_HEADLINE-UNSAVED_CHANGES',
      message: 'TOURNAMENT-DIALOG_MESSAGE-UNSAVED_CHANGES',
      mainButtonLabel: 'TOURNAMENT-DIALOG_BTN-SAVE_UNSAVED_CHANGES',
      cancelButtonLabel: 'TOURNAMENT-DIALOG_BTN-CANCEL_UNSAVED_CHANGES',
    }).closed,
  );
  if (choice === true) return page.save();
  return choice === false;
};
