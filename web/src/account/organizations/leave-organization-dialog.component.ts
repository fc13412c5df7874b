import { ChangeDetectionStrategy, Component } from '@angular/core';

import { ORGANIZATION_DIALOG_IMPORTS, ORGANIZATION_DIALOG_STYLES, ORGANIZATION_DIALOG_TEMPLATE, OrganizationDialog } from './organization-dialog';

/** Leaving an organisation. */
@Component({
  selector: 'app-leave-organization-dialog',
  imports: ORGANIZATION_DIALOG_IMPORTS,
  template: ORGANIZATION_DIALOG_TEMPLATE,
  styles: ORGANIZATION_DIALOG_STYLES,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class LeaveOrganizationDialogComponent extends OrganizationDialog {
  constructor() {
    super((organization) => organization.leaveDialog);
  }
}
