import { ChangeDetectionStrategy, Component } from '@angular/core';

import { ORGANIZATION_DIALOG_IMPORTS, ORGANIZATION_DIALOG_STYLES, ORGANIZATION_DIALOG_TEMPLATE, OrganizationDialog } from './organization-dialog';

/** Joining: needs the consent box ticked when the organisation asks for consent. */
@Component({
  selector: 'app-join-organization-dialog',
  imports: ORGANIZATION_DIALOG_IMPORTS,
  template: ORGANIZATION_DIALOG_TEMPLATE,
  styles: ORGANIZATION_DIALOG_STYLES,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class JoinOrganizationDialogComponent extends OrganizationDialog {
  constructor() {
    super((organization) => organization.joinDialog);
  }
}
