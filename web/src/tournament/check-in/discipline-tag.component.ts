import { CdkConnectedOverlay, CdkOverlayOrigin } from '@angular/cdk/overlay';
import { ChangeDetectionStrategy, Component, computed, inject, input, output, signal } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { TournamentService } from '../../data/tournament/tournament.service';
import { IconComponent } from '../../ui-kit/buttons/icon.component';
import { EntryNameService } from '../../ui-kit/tournament/entry-name.service';
import type { Registration, RegistrationRemoval } from './registration';

/** "[<short name>]" of a registration's discipline; with removing on, a click offers to remove it there. */
@Component({
  selector: 'app-discipline-tag',
  imports: [CdkConnectedOverlay, CdkOverlayOrigin, IconComponent, TranslatePipe],
  template: `
    <button type="button" class="tag" cdkOverlayOrigin #origin="cdkOverlayOrigin" [disabled]="!removeEnabled()" (click)="open.set(true)">
      [{{ shortName() }}]
    </button>
    @if (open()) {
      <ng-template
        cdkConnectedOverlay
        [cdkConnectedOverlayOrigin]="origin"
        [cdkConnectedOverlayOpen]="true"
        cdkConnectedOverlayPanelClass="qor"
        (overlayOutsideClick)="open.set(false)"
        (detach)="open.set(false)"
      >
        <div class="micro-modal">
          <h3>[{{ shortName() }}] {{ teamName() }}</h3>
          <button type="button" class="remove-here" (click)="removeHere()">
            <qor-icon icon="delete" />
            {{ 'CHECK_IN-COMMAND-ENTRY_REMOVE_FROM_MULTI_DISCIPLINE' | translate: { discipline: disciplineName() } }}
          </button>
        </div>
      </ng-template>
    }
  `,
  styles: `
    .tag {
      padding: 0 4px;
      border: 0;
      border-radius: 4px;
      background: var(--foreground-fg-muted-lighter, #eee);
      color: inherit;
      font: inherit;
      font-size: 12px;
      font-weight: 600;
    }

    .tag:enabled {
      cursor: pointer;
    }

    .micro-modal {
      padding: 12px;
      border-radius: 8px;
      background: var(--background-bg-cards);
      box-shadow: var(--shadow-overlay);
    }

    h3 {
      margin: 0 0 8px;
      font-size: 14px;
    }

    .remove-here {
      display: flex;
      align-items: center;
      gap: 6px;
      border: 0;
      background: none;
      color: inherit;
      cursor: pointer;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class DisciplineTagComponent {
  readonly assignment = input.required<Registration>();
  readonly removeEnabled = input(false);
  readonly remove = output<RegistrationRemoval>();

  private readonly reader = inject(TournamentService).reader;
  private readonly names = inject(EntryNameService);
  protected readonly open = signal(false);
  private readonly discipline = computed(() => this.reader.disciplineOrNullById(this.assignment().disciplineId));
  protected readonly shortName = computed(() => this.discipline()?.shortName ?? '');
  protected readonly disciplineName = computed(() => this.discipline()?.name ?? '');
  protected readonly teamName = computed(() => (this.open() ? this.names.getTeamName(this.reader.entriesByIds(this.assignment().playerIds)) : ''));

  protected removeHere(): void {
    this.open.set(false);
    this.remove.emit({ entryId: this.assignment().entryId, disciplineId: this.assignment().disciplineId });
  }
}
