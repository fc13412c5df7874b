import { ChangeDetectionStrategy, Component, computed, inject, signal } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { ReactiveFormsModule } from '@angular/forms';
import { TranslatePipe, TranslateService } from '@ngx-translate/core';
import { firstValueFrom, map, startWith } from 'rxjs';

import { ResultPageService } from '../../../app/result-page/result-page.service';
import { HeaderComponent } from '../../../app/shell/header.component';
import { TournamentService } from '../../../data/tournament/tournament.service';
import { ButtonComponent } from '../../../ui-kit/buttons/button.component';
import { AutocompleteComponent } from '../../../ui-kit/forms/autocomplete.component';
import { FormAreaComponent } from '../../../ui-kit/forms/form-area.component';
import { TextareaComponent } from '../../../ui-kit/forms/textarea.component';
import { TextFieldComponent } from '../../../ui-kit/forms/text-field.component';
import { HeaderActionsComponent } from '../../../ui-kit/layout/header-slots.component';
import { ToastService } from '../../../ui-kit/toasts/toast.service';
import { TournamentOverflowMenuComponent } from '../../tournament-overflow-menu.component';
import { ALL_RECIPIENTS, messageForm } from './message-form';
import { entryAddress, recipientOptions, stageForAll } from './message-recipients';
import { MessagesBackendService } from './messages-backend.service';

/** Sends a short message to one entry or to all, delivered through the user's result page. */
@Component({
  selector: 'app-messages',
  imports: [
    AutocompleteComponent,
    ButtonComponent,
    FormAreaComponent,
    HeaderActionsComponent,
    HeaderComponent,
    ReactiveFormsModule,
    TextareaComponent,
    TextFieldComponent,
    TournamentOverflowMenuComponent,
    TranslatePipe,
  ],
  template: `
    <qor-header headline="TOURNAMENT-HEADER-MESSAGES">
      <qor-header-actions><app-tournament-overflow-menu /></qor-header-actions>
      <div class="page">
        <qor-form-area class="message-form" headline="TOURNAMENT-FORM_HEADLINE-SEND_MESSAGE" [formGroup]="form">
          <qor-autocomplete
            class="recipient"
            formControlName="recipient"
            [label]="'TOURNAMENT-FORM_SELECT_LABEL-RECIPIENT' | translate"
            [options]="recipients()"
          />
          <qor-text-field class="title" formControlName="title" [label]="'TOURNAMENT-FORM_INPUT-SUBJECT' | translate" />
          <qor-textarea
            class="message"
            formControlName="message"
            [label]="'TOURNAMENT-FORM_TEXTAREA-MESSAGE' | translate"
            [minRows]="8"
            [maxRows]="12"
          />
          <qor-button class="send" label="TOURNAMENT-BUTTON-SEND_MESSAGE" [disabled]="sending() || !valid()" (click)="send()" />
        </qor-form-area>
      </div>
    </qor-header>
  `,
  styles: `
    :host { display: block; height: 100%; }
    .page { display: flex; justify-content: center; padding: 24px; box-sizing: border-box; }
    .message-form { width: 100%; max-width: 600px; }
    .send { align-self: flex-end; }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class MessagesComponent {
  private readonly tournaments = inject(TournamentService);
  private readonly resultPage = inject(ResultPageService);
  private readonly backend = inject(MessagesBackendService);
  private readonly toasts = inject(ToastService);
  private readonly translate = inject(TranslateService);
  private readonly id = this.tournaments.tournamentId;

  protected readonly form = messageForm(this.translate.instant('TOURNAMENT-FORM_DEFAULT-MESSAGE_TITLE'));
  protected readonly sending = signal(false);
  protected readonly valid = toSignal(this.form.statusChanges.pipe(startWith(this.form.status), map((status) => status === 'VALID')), {
    requireSync: true,
  });
  private readonly entries = toSignal(
    // Any change of the entries gives the reader's list again.
    this.tournaments.streams.allEntriesForTournament().pipe(map(() => this.tournaments.reader.simpleEntriesByTournament(this.id))),
    { initialValue: [] },
  );
  private readonly language = toSignal(this.translate.onLangChange, { initialValue: undefined });
  protected readonly recipients = computed(() => {
    this.language();
    return recipientOptions(this.entries(), this.translate.instant('TOURNAMENT-SELECT_OPTION-ALL_RECIPIENTS'));
  });

  protected async send(): Promise<void> {
    const { recipient, title, message } = this.form.getRawValue();
    if (this.form.invalid || !recipient || this.sending()) return;
    const slug = this.resultPage.slug;
    if (!slug) {
      this.toasts.errToast('TOURNAMENT-SNACKBAR-NO_LIVE_PAGE_DATA');
      return;
    }
    const request = this.request(slug, recipient, (title ?? '').trim(), (message ?? '').trim());
    if (!request) return;
    this.sending.set(true);
    try {
      await firstValueFrom(request);
      this.form.reset({ recipient: null, title: '', message: '' });
      this.toasts.toast('TOURNAMENT-SNACKBAR-MESSAGE_SENT');
    } catch (error: unknown) {
      this.toasts.errToast('TOURNAMENT-SNACKBAR-MESSAGE_SEND_ERROR', messageOf(error));
    } finally {
      this.sending.set(false);
    }
  }

  private request(slug: string, recipient: string, title: string, message: string) {
    const reader = this.tournaments.reader;
    if (recipient === ALL_RECIPIENTS) {
      return this.backend.sendMessageToAll(slug, this.id, stageForAll(reader, this.id), title, message);
    }
    const { entryIds, stageId } = entryAddress(reader, this.id, recipient);
    if (!stageId) {
      this.toasts.errToast('TOURNAMENT-SNACKBAR-NO_STAGE_FOR_ENTRY');
      return undefined;
    }
    return this.backend.sendMessageToEntry(slug, this.id, stageId, entryIds, title, message);
  }
}

function messageOf(error: unknown): string {
  if (error && typeof error === 'object' && 'message' in error && typeof error.message === 'string') return error.message;
  return String(error);
}
