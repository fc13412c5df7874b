import { CdkConnectedOverlay, CdkOverlayOrigin } from '@angular/cdk/overlay';
import { ChangeDetectionStrategy, Component, computed, inject, input, output, signal } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';
import { map } from 'rxjs';

import { TournamentService } from '../../data/tournament/tournament.service';
import type { Stage, TournamentState } from '../../engine';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { IconButtonComponent } from '../../ui-kit/buttons/icon-button.component';
import { EntryNameService } from '../../ui-kit/tournament/entry-name.service';
import { followQuery } from '../../ui-kit/tournament/follow-query';
import { AppEntryNameComponent } from '../entry-name/entry-name.component';
import { CheckInBucketBadgesComponent } from './check-in-bucket-badges.component';
import { DisciplineTagListComponent } from './discipline-tag-list.component';
import type { Registration } from './registration';
import { bucketCategoriesOf } from './entry-flow-sources';

/** One row of an entry list: its number, name, buckets or disciplines, and the removal with the partners it takes. */
@Component({
  selector: 'app-check-in-entry-list-item',
  imports: [
    AppEntryNameComponent,
    CdkConnectedOverlay,
    CdkOverlayOrigin,
    CheckInBucketBadgesComponent,
    DisciplineTagListComponent,
    IconButtonComponent,
    TranslatePipe,
  ],
  template: `
    <span class="number">{{ index() + 1 }}</span>
    <app-entry-name
      class="name"
      [entryId]="entryId()"
      [disciplineId]="disciplineId()"
      [entryFeeEnabled]="entryFeeEnabled()"
      [preRegistration]="preRegistration()"
      [checkIn]="true"
    />
    @if (disciplineId() && stage() && hasBuckets()) {
      <app-check-in-bucket-badges [entryId]="entryId()" [disciplineId]="disciplineId()!" [stage]="stage()!" [isPreRegistration]="preRegistration()" />
    }
    @if (!disciplineId()) {
      <app-discipline-tag-list [assignments]="registrations()" [entryId]="entryId()" />
    }
    @if (removable()) {
      <qor-icon-button class="remove" icon="close" size="small" cdkOverlayOrigin #origin="cdkOverlayOrigin" (click)="confirming.set(true)" />
      <!-- Made only while open: a long list keeps no overlay per row. -->
      @if (confirming()) {
        <ng-template
          cdkConnectedOverlay
          [cdkConnectedOverlayOrigin]="origin"
          [cdkConnectedOverlayOpen]="true"
          cdkConnectedOverlayPanelClass="qor"
          (overlayOutsideClick)="confirming.set(false)"
          (detach)="confirming.set(false)"
        >
          <div class="micro-modal remove-panel">
            <div class="head">
              <h3>{{ 'CHECK_IN-DIALOG_TITLE-REMOVE_ENTRY' | translate: { name: name() } }}</h3>
              <qor-icon-button class="confirm-remove" icon="delete" size="small" (click)="confirm()" />
              <qor-icon-button class="cancel" icon="close" size="small" (click)="confirming.set(false)" />
            </div>
            @if (partnerLines().length > 0) {
              <p class="partners">{{ 'CHECK_IN-DIALOG_TEXT-PARTNERS_REMOVED' | translate }}:</p>
              @for (line of partnerLines(); track line) {
                <div class="partner-line">{{ line }}</div>
              }
            }
          </div>
        </ng-template>
      }
    }
  `,
  styles: `
    :host {
      display: flex;
      align-items: center;
      gap: 12px;
      min-height: 40px;
      border-bottom: 1px solid var(--border-default, #ddd);
      /* Rows out of sight are neither laid out nor painted: a list of thousands opens at once. */
      content-visibility: auto;
      contain-intrinsic-size: auto 41px;
    }

    :host(.checked-in) {
      background: var(--accent-primary-lighter, #eef6ff);
    }

    :host(.waiting) {
      opacity: 0.6;
      font-style: italic;
    }

    .number {
      min-width: 2em;
      text-align: right;
      font-variant-numeric: tabular-nums;
    }

    .remove {
      margin-left: auto;
    }

    .micro-modal {
      display: flex;
      flex-direction: column;
      gap: 4px;
      padding: 12px;
      border-radius: 8px;
      background: var(--background-bg-cards);
      color: var(--foreground-fg-default);
      box-shadow: var(--shadow-overlay);
    }

    .head {
      display: flex;
      align-items: center;
      gap: 4px;
    }

    h3 {
      margin: 0 8px 0 0;
      font-size: 14px;
    }

    .partners {
      margin: 4px 0 0;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[class.checked-in]': 'checkedInHighlight()', '[class.waiting]': 'waiting()', '[attr.data-entry-id]': 'entryId()' },
})
export class CheckInEntryListItemComponent {
  readonly entryId = input.required<string>();
  readonly disciplineId = input<string>();
  readonly stage = input<Stage>();
  readonly index = input.required<number>();
  readonly preRegistration = input(false);
  readonly preRegistrationLimit = input(Number.MAX_SAFE_INTEGER);
  readonly entryFeeEnabled = input(false);
  // Read once by the list for all its rows.
  readonly tournamentState = input<TournamentState>('planned');
  readonly remove = output<string>();

  private readonly tournaments = inject(TournamentService);
  private readonly names = inject(EntryNameService);
  protected readonly confirming = signal(false);

  private readonly log = LoggerFactory.get('CheckInEntryListItem');
  // Followed only where the tags show them (the "All" tab): a long discipline list stays light.
  protected readonly registrations = followQuery<string, Registration[]>(
    () => (this.disciplineId() ? undefined : this.entryId()),
    (id) => {
      const { streams, tournamentId } = this.tournaments;
      return this.preRegistration()
        ? streams.preRegistrationsByPlayerId(tournamentId, id)
        : streams.disciplineAssignmentsByPlayerId(tournamentId, id);
    },
    [],
    this.log,
  );
  private readonly checkedIn = followQuery<string, boolean>(
    () => (this.preRegistration() ? this.entryId() : undefined),
    (id) => this.tournaments.streams.disciplineAssignmentsByPlayerId(this.tournaments.tournamentId, id).pipe(map((list) => list.length > 0)),
    false,
    this.log,
  );

  protected readonly hasBuckets = computed(() => bucketCategoriesOf(this.stage()).length > 0);
  protected readonly waiting = computed(() => this.preRegistration() && this.index() + 1 > this.preRegistrationLimit());
  protected readonly checkedInHighlight = computed(() => this.preRegistration() && this.checkedIn());
  protected readonly removable = computed(() => {
    const stage = this.stage();
    if (stage) return stage.state === 'planned';
    const state = this.tournamentState();
    return state === 'pre-registration' || (state === 'check-in' && !this.preRegistration());
  });
  protected readonly name = computed(() => (this.confirming() ? this.names.getEntryNameString(this.entryId()) : ''));

  /** "[<short name>] <partners>" for each team the removal takes along. */
  protected readonly partnerLines = computed(() => {
    if (!this.confirming()) return [];
    const { reader, tournamentId } = this.tournaments;
    const discipline = this.disciplineId();
    const registrations: Registration[] = this.preRegistration()
      ? reader.preRegistrationsByPlayerId(tournamentId, this.entryId())
      : reader.disciplineAssignmentsByPlayerId(tournamentId, this.entryId());
    return registrations
      .filter((registration) => registration.playerIds.length > 1 && (!discipline || registration.disciplineId === discipline))
      .map((registration) => {
        const partners = registration.playerIds.filter((id) => id !== this.entryId()).map((id) => reader.entryOrNullById(id));
        const shortName = reader.disciplineOrNullById(registration.disciplineId)?.shortName ?? '';
        return `[${shortName}] ${this.names.getTeamName(partners)}`;
      });
  });

  protected confirm(): void {
    this.confirming.set(false);
    this.remove.emit(this.entryId());
  }
}
