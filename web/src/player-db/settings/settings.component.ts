import { ChangeDetectionStrategy, Component, effect, inject, untracked } from '@angular/core';
import { takeUntilDestroyed } from '@angular/core/rxjs-interop';
import { FormControl, FormGroup, ReactiveFormsModule } from '@angular/forms';
import { Router } from '@angular/router';
import { TranslatePipe } from '@ngx-translate/core';

import { HeaderComponent } from '../../app/shell/header.component';
import type { LocalDatabaseSettings } from '../../data/user-db/user-settings';
import { UserSettingsService } from '../../data/user-db/user-settings.service';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { CheckboxComponent } from '../../ui-kit/forms/checkbox.component';
import { HeaderActionsComponent } from '../../ui-kit/layout/header-slots.component';

/** What the settings page stores: the four switches; the whole record is replaced. */
export function settingsToSave(values: Required<Omit<LocalDatabaseSettings, 'tableColumns'>>): LocalDatabaseSettings {
  return { ...values, useMemberId: values.useMemberStatus && values.useMemberId };
}

/** The switches of the user's own player list; the first save switches the list on. */
@Component({
  selector: 'app-settings',
  imports: [ButtonComponent, CheckboxComponent, HeaderActionsComponent, HeaderComponent, ReactiveFormsModule, TranslatePipe],
  template: `
    <qor-header headline="PLAYER_DB-SETUP_HEADLINE">
      <qor-header-actions>
        <qor-button class="save" appearance="primary" color="primary" label="COMMON-BTN-SAVE" (click)="save()" />
      </qor-header-actions>
      <form class="settings" [formGroup]="form">
        <section class="area database-link">
          <h3>{{ 'PLAYER_DB-SETUP_FORM_HEADLINE_DATABASE_LINK' | translate }}</h3>
          <p>{{ 'PLAYER_DB-SETUP_FORM_DATABASE_LINK_EXP' | translate }}</p>
          <qor-checkbox formControlName="useExternalDatabase" label="PLAYER_DB-SETUP_FORM_DATABASE_LINK_CHECKBOX_LABEL" />
        </section>
        <section class="area rating">
          <h3>{{ 'PLAYER_DB-SETUP_FORM_HEADLINE_RATING' | translate }}</h3>
          <p>{{ 'PLAYER_DB-SETUP_FORM_RATING_EXP' | translate }}</p>
          <qor-checkbox formControlName="usePlayerRating" label="PLAYER_DB-SETUP_FORM_RATING_CHECKBOX_LABEL" />
        </section>
        <section class="area membership">
          <h3>{{ 'PLAYER_DB-SETUP_FORM_HEADLINE_MEMBERSHIP' | translate }}</h3>
          <p>{{ 'PLAYER_DB-SETUP_FORM_MEMBERSHIP_EXP' | translate }}</p>
          <qor-checkbox formControlName="useMemberStatus" label="PLAYER_DB-SETUP_FORM_MEMBERSHIP_CHECKBOX_LABEL" />
          <qor-checkbox formControlName="useMemberId" label="PLAYER_DB-SETUP_FORM_MEMBERSHIP_ID_CHECKBOX_LABEL" />
        </section>
      </form>
    </qor-header>
  `,
  styles: `
    .settings {
      display: flex;
      flex-direction: column;
      gap: 24px;
      max-width: 580px;
      margin: 24px auto;
      padding: 0 24px;
    }

    .area {
      display: flex;
      flex-direction: column;
      gap: 8px;
    }

    h3,
    p {
      margin: 0;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class SettingsComponent {
  private readonly log = LoggerFactory.get('SettingsComponent');
  private readonly router = inject(Router);
  private readonly userSettings = inject(UserSettingsService);

  protected readonly form = new FormGroup({
    useExternalDatabase: new FormControl(false, { nonNullable: true }),
    usePlayerRating: new FormControl(false, { nonNullable: true }),
    useMemberStatus: new FormControl(false, { nonNullable: true }),
    useMemberId: new FormControl({ value: false, disabled: true }, { nonNullable: true }),
  });

  constructor() {
    effect(() => {
      const stored = this.userSettings.localPlayerDBSettings() ?? {};
      untracked(() =>
        this.form.setValue({
          useExternalDatabase: stored.useExternalDatabase === true,
          usePlayerRating: stored.usePlayerRating === true,
          useMemberStatus: stored.useMemberStatus === true,
          useMemberId: stored.useMemberId === true,
        }),
      );
    });
    this.form.controls.useMemberStatus.valueChanges.pipe(takeUntilDestroyed()).subscribe((on) => this.followMemberStatus(on));
    this.followMemberStatus(this.form.controls.useMemberStatus.value);
  }

  protected async save(): Promise<void> {
    try {
      await this.userSettings.saveLocalPlayerDBSettings(settingsToSave(this.form.getRawValue()));
      await this.router.navigateByUrl('/player-db');
    } catch (error) {
      this.log.error('Error saving settings', error);
    }
  }

  private followMemberStatus(on: boolean): void {
    const id = this.form.controls.useMemberId;
    if (on) id.enable({ emitEvent: false });
    else id.disable({ emitEvent: false });
  }
}
