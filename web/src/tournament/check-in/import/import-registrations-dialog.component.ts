import { Dialog, DIALOG_DATA, DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, computed, inject, signal } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { FormsModule } from '@angular/forms';
import { TranslatePipe } from '@ngx-translate/core';
import { firstValueFrom } from 'rxjs';

import { TournamentService } from '../../../data/tournament/tournament.service';
import type { Entry } from '../../../engine';
import { LoggerFactory } from '../../../engine/logging/logger-factory';
import { ButtonComponent } from '../../../ui-kit/buttons/button.component';
import { IconComponent } from '../../../ui-kit/buttons/icon.component';
import { DialogActionsComponent } from '../../../ui-kit/dialogs/dialog-actions.component';
import { DialogContentComponent } from '../../../ui-kit/dialogs/dialog-content.component';
import { DialogHeaderComponent } from '../../../ui-kit/dialogs/dialog-header.component';
import { DialogComponent } from '../../../ui-kit/dialogs/dialog.component';
import { type SelectOption, SelectComponent } from '../../../ui-kit/forms/select.component';
import type { RegistrationGroup } from './registration-reply';
import { RegistrationsBackend } from './registrations-backend';

/** What a group adds: its new registrations, to the chosen discipline. */
export interface RegistrationImport {
  disciplineId: string;
  entries: Entry[];
}

interface GroupView {
  group: RegistrationGroup;
  fresh: Entry[];
  disciplineId?: string;
}

/** The checked-in teams of the club registration service, grouped, each group into a discipline. */
@Component({
  selector: 'app-import-registrations-dialog',
  imports: [ButtonComponent, DialogActionsComponent, DialogComponent, DialogContentComponent, DialogHeaderComponent, FormsModule, IconComponent, SelectComponent, TranslatePipe],
  template: `
    <qor-dialog>
      <qor-dialog-header title="CHECK_IN-DIALOG_HEADLINE-IMPORT_REGISTRATIONS" (close)="dialogRef.close()" />
      <qor-dialog-content>
        @if (failed()) {
          <p class="registrations-error" role="alert"><qor-icon icon="error" /><span class="text">{{ 'CHECK_IN-DIALOG_TEXT-REGISTRATIONS_ERROR' | translate }}</span></p>
        }
        @for (view of groups(); track view.group.name; let at = $index) {
          <section class="group" [attr.data-group]="view.group.name">
            <h3>{{ view.group.name }}</h3>
            <p class="found">{{ 'CHECK_IN-DIALOG_TEXT-FOUND_REGISTRATIONS' | translate: { count: view.group.entries.length } }}</p>
            <p class="found-new">{{ 'CHECK_IN-DIALOG_TEXT-FOUND_NEW_REGISTRATIONS' | translate: { count: view.fresh.length } }}</p>
            @if (disciplineOptions().length > 0) {
              <qor-select class="discipline" label="CHECK_IN-FORM_LABEL-DISCIPLINE" [options]="disciplineOptions()" [ngModel]="view.disciplineId" (ngModelChange)="choose(at, $event)" />
            }
          </section>
        }
      </qor-dialog-content>
      <qor-dialog-actions>
        <qor-button class="cancel" label="COMMON-BTN-CANCEL" (click)="dialogRef.close()" />
        <qor-button class="import" appearance="primary" label="COMMON-BTN-IMPORT" [disabled]="groups().length === 0" (click)="import()" />
      </qor-dialog-actions>
    </qor-dialog>
  `,
  styles: `
    .group h3 { margin: 8px 0 4px; }
    .group p { margin: 2px 0; }
    .registrations-error { display: flex; align-items: center; gap: 6px; color: var(--status-error, #c62828); }
  `,
  host: { '[attr.data-state]': 'state()' },
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ImportRegistrationsDialogComponent {
  protected readonly dialogRef = inject<DialogRef<RegistrationImport[]>>(DialogRef);
  private readonly tournamentId = inject<string>(DIALOG_DATA);
  private readonly tournaments = inject(TournamentService);
  private readonly backend = inject(RegistrationsBackend);
  private readonly log = LoggerFactory.get('ImportRegistrationsDialog');

  private readonly disciplines = toSignal(this.tournaments.streams.disciplines(this.tournamentId), {
    initialValue: this.tournaments.reader.disciplinesByTournament(this.tournamentId),
  });
  protected readonly disciplineOptions = computed<SelectOption<string>[]>(() => this.disciplines().map((d) => ({ value: d._id, label: d.name })));
  protected readonly groups = signal<GroupView[]>([]);
  protected readonly failed = signal(false);
  protected readonly state = computed(() => (this.failed() ? 'failed' : this.groups().length > 0 ? 'loaded' : 'loading'));

  constructor() {
    void this.load();
  }

  private async load(): Promise<void> {
    try {
      const groups = await this.backend.getRegistrations(this.tournamentId);
      const known = new Set(this.tournaments.reader.entriesByTournament(this.tournamentId).map((entry) => entry._id));
      this.groups.set(
        groups.map((group) => ({
          group,
          fresh: group.entries.filter((entry) => !known.has(entry._id)),
          disciplineId: this.disciplines().find((d) => d.name.toLowerCase().includes(group.name.toLowerCase()))?._id,
        })),
      );
    } catch (error) {
      this.log.error('Loading the registrations failed', error);
      this.failed.set(true);
    }
  }

  protected choose(at: number, disciplineId: string): void {
    this.groups.update((views) => views.map((view, index) => (index === at ? { ...view, disciplineId } : view)));
  }

  // A group without a discipline has nowhere to go, and one without new registrations nothing to add.
  protected import(): void {
    const imports = this.groups().flatMap(({ disciplineId, fresh }) => (disciplineId && fresh.length > 0 ? [{ disciplineId, entries: fresh }] : []));
    this.dialogRef.close(imports);
  }
}

export function openImportRegistrationsDialog(dialog: Dialog, tournamentId: string): Promise<RegistrationImport[] | undefined> {
  return firstValueFrom(dialog.open<RegistrationImport[], string>(ImportRegistrationsDialogComponent, { data: tournamentId, width: 'min(560px, 90vw)' }).closed);
}
