import { DIALOG_DATA, DialogRef } from '@angular/cdk/dialog';
import { Directive, inject, signal } from '@angular/core';
import { FormsModule } from '@angular/forms';

import type { OrganizationConfig } from '../../config/app-config';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { DialogActionsComponent } from '../../ui-kit/dialogs/dialog-actions.component';
import { DialogContentComponent } from '../../ui-kit/dialogs/dialog-content.component';
import { DialogHeaderComponent } from '../../ui-kit/dialogs/dialog-header.component';
import { DialogComponent } from '../../ui-kit/dialogs/dialog.component';
import { MarkdownComponent } from '../../ui-kit/content/markdown.component';
import { localizedTexts } from './organization-dialog-texts';

type DialogTexts = OrganizationConfig['joinDialog'];

export const ORGANIZATION_DIALOG_IMPORTS = [ButtonComponent, DialogActionsComponent, DialogComponent, DialogContentComponent, DialogHeaderComponent, FormsModule, MarkdownComponent];

export const ORGANIZATION_DIALOG_TEMPLATE = `
    <qor-dialog>
      <qor-dialog-header [title]="title" (close)="dialogRef.close(false)" />
      <qor-dialog-content>
        <qor-markdown class="description" [text]="description" />
        @if (consentLabel) {
          <label class="consent">
            <input type="checkbox" [ngModel]="consented()" (ngModelChange)="consented.set($event)" />
            <span>{{ consentLabel }}</span>
          </label>
        }
      </qor-dialog-content>
      <qor-dialog-actions>
        <qor-button class="cancel" appearance="tertiary" color="tertiary" label="COMMON-BTN-CANCEL" (click)="dialogRef.close(false)" />
        <qor-button class="confirm" appearance="primary" color="primary" [label]="confirmLabel" [disabled]="!!consentLabel && !consented()" (click)="dialogRef.close(true)" />
      </qor-dialog-actions>
    </qor-dialog>
  `;

export const ORGANIZATION_DIALOG_STYLES = `
    qor-dialog {
      width: 568px;
    }

    .consent {
      display: flex;
      align-items: center;
      gap: 8px;
      margin-top: 16px;
    }
  `;

/** The confirmation of joining or leaving an organisation, in the organisation's own words; true when confirmed. */
@Directive()
export abstract class OrganizationDialog {
  protected readonly dialogRef = inject<DialogRef<boolean>>(DialogRef);
  protected readonly organization = inject<OrganizationConfig>(DIALOG_DATA);
  private readonly localized = localizedTexts();
  protected readonly consented = signal(false);
  protected readonly title: string;
  protected readonly description: string;
  protected readonly confirmLabel: string;
  protected readonly consentLabel: string;

  constructor(texts: (organization: OrganizationConfig) => Partial<DialogTexts>) {
    const chosen = texts(this.organization);
    this.title = this.localized(chosen.title);
    this.description = this.localized(chosen.description);
    this.confirmLabel = this.localized(chosen.confirmLabel);
    this.consentLabel = this.localized(chosen.consentLabel);
  }
}
