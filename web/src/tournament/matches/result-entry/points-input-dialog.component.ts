import { Dialog, DIALOG_DATA, DialogRef } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, computed, DestroyRef, inject, signal } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { of, switchMap } from 'rxjs';

import type { EncounterResult, Match, MatchId, SetScore } from '../../../engine';
import { matchPoints } from '../../../engine/helpers/match-points';
import { ButtonComponent } from '../../../ui-kit/buttons/button.component';
import { DialogActionsComponent } from '../../../ui-kit/dialogs/dialog-actions.component';
import { DialogContentComponent } from '../../../ui-kit/dialogs/dialog-content.component';
import { DialogComponent } from '../../../ui-kit/dialogs/dialog.component';
import { InfoBoxComponent } from '../../../ui-kit/layout/info-box.component';
import { ToastService } from '../../../ui-kit/toasts/toast.service';
import { EntryNameService } from '../../../ui-kit/tournament/entry-name.service';
import { matchComplete } from '../../../ui-kit/tournament/match-predicates';
import { TournamentProvider } from '../../../ui-kit/tournament/tournament-provider';
import { TournamentManagerAccess } from '../../tournament-manager-access';
import { completesMatch, ResultRules, resultRulesOf, shownEncounters, withTypedSet } from './result-entry-model';
import { scoreText } from './set-input';
import { SetPointsInputComponent } from './set-points-input.component';
import { SetQuickEntryComponent } from './set-quick-entry.component';

/** Shown in the dialog and after saving while the typed result leaves the match open. */
export const RESULT_STAYS_OPEN = 'TOURNAMENT-RESULT_ENTRY-RESULT_STAYS_OPEN';

/**
 * Enters the result of one match (its data is the match id): a row per set of every encounter, the running match
 * score, and Save, which records the whole result at once. It closes when the match loses an entry or disappears.
 */
@Component({
  selector: 'app-points-input-dialog',
  imports: [
    ButtonComponent,
    DialogActionsComponent,
    DialogComponent,
    DialogContentComponent,
    InfoBoxComponent,
    SetPointsInputComponent,
    SetQuickEntryComponent,
  ],
  templateUrl: './points-input-dialog.component.html',
  styleUrl: './points-input-dialog.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class PointsInputDialogComponent {
  private readonly matchId = inject<MatchId>(DIALOG_DATA);
  private readonly dialogRef = inject<DialogRef<void>>(DialogRef);
  private readonly provider = inject(TournamentProvider);
  private readonly names = inject(EntryNameService);
  private readonly managerAccess = inject(TournamentManagerAccess);
  private readonly toasts = inject(ToastService);

  private readonly match = signal<Match | null>(null);
  private readonly rules = signal<ResultRules | null>(null);
  protected readonly encounters = signal<EncounterResult[]>([]);
  protected readonly saving = signal(false);
  protected readonly staysOpenKey = RESULT_STAYS_OPEN;

  private readonly match$ = this.provider.streams.matchById(this.matchId);
  protected readonly leftNames = toSignal(this.sideNames(0), { initialValue: '' });
  protected readonly rightNames = toSignal(this.sideNames(1), { initialValue: '' });
  protected readonly sides = computed(() => [this.leftNames(), this.rightNames()] as const);

  protected readonly score = computed(() => {
    const points = matchPoints(this.encounters());
    return `${scoreText(points?.[0])} : ${scoreText(points?.[1])}`;
  });
  /** Each encounter with its configuration; those without one are not shown. */
  protected readonly rows = computed(() => {
    const configurations = this.rules()?.configurations ?? [];
    return this.encounters()
      .map((sets, index) => ({ sets, index, config: configurations[index] }))
      .filter((row) => row.config !== undefined);
  });
  protected readonly named = computed(() => this.rows().length > 1);
  protected readonly staysOpen = computed(() => {
    const rules = this.rules();
    return rules !== null && !completesMatch(this.encounters(), rules);
  });

  constructor() {
    const following = this.match$.subscribe({
      next: (match) => this.follow(match),
      error: () => this.dialogRef.close(),
    });
    inject(DestroyRef).onDestroy(() => following.unsubscribe());
  }

  protected typed(encounter: number, set: number, score: SetScore): void {
    const rules = this.rules();
    if (rules) this.encounters.set(withTypedSet(this.encounters(), encounter, set, score, rules));
  }

  protected cancel(): void {
    this.dialogRef.close();
  }

  protected async save(): Promise<void> {
    const match = this.match();
    if (!match || !matchComplete(match)) {
      this.dialogRef.close();
      return;
    }
    if (this.saving()) return;
    this.saving.set(true);
    const staysOpen = this.staysOpen();
    try {
      await this.managerAccess.manager.saveMatchResult(this.matchId, this.encounters(), true);
      if (staysOpen) this.toasts.toast(RESULT_STAYS_OPEN);
      this.dialogRef.close();
    } catch (error) {
      this.toasts.errToast(error instanceof Error ? error.message : String(error));
    } finally {
      this.saving.set(false);
    }
  }

  private follow(match: Match): void {
    if (!matchComplete(match)) {
      this.dialogRef.close();
      return;
    }
    const reader = this.provider.reader;
    const rules = resultRulesOf(reader.stageById(match.stageId), reader.groupById(match.groupId));
    this.match.set(match);
    this.rules.set(rules);
    this.encounters.set(shownEncounters(match.encounters, rules));
  }

  private sideNames(side: 0 | 1) {
    return this.match$.pipe(switchMap((match) => (match.entries.length > side ? this.names.getStringFromIds(match.entries[side]) : of(''))));
  }
}

/** Opens the result entry of a match, 828 pixels wide; every place that shows a match opens it through here. */
export function openResultEntry(dialog: Dialog, matchId: MatchId | null | undefined): DialogRef<void> {
  if (!matchId) throw new Error('No match id given');
  return dialog.open<void, MatchId>(PointsInputDialogComponent, { data: matchId, width: '828px', maxWidth: '100vw' });
}
