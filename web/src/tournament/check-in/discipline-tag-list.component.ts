import { CdkConnectedOverlay, CdkOverlayOrigin } from '@angular/cdk/overlay';
import { ChangeDetectionStrategy, Component, computed, inject, input, output, signal } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { TournamentService } from '../../data/tournament/tournament.service';
import { IconButtonComponent } from '../../ui-kit/buttons/icon-button.component';
import { TooltipDirective } from '../../ui-kit/directives/tooltip.directive';
import { EntryNameService } from '../../ui-kit/tournament/entry-name.service';
import { DisciplineTagComponent } from './discipline-tag.component';
import { visibleTags } from './entry-list-rules';
import type { Registration, RegistrationRemoval } from './registration';

/** The disciplines of an entry as tags; beyond a few, a "+n" button lists them all. */
@Component({
  selector: 'app-discipline-tag-list',
  imports: [CdkConnectedOverlay, CdkOverlayOrigin, DisciplineTagComponent, IconButtonComponent, TooltipDirective, TranslatePipe],
  template: `
    @for (assignment of tags().shown; track assignment.disciplineId + assignment.entryId) {
      <app-discipline-tag [assignment]="assignment" [removeEnabled]="removeEnabled()" (remove)="remove.emit($event)" />
    }
    @if (tags().hidden > 0) {
      <button
        type="button"
        class="more"
        cdkOverlayOrigin
        #origin="cdkOverlayOrigin"
        [qorTooltip]="'CHECK_IN-TOOLTIP-SHOW_ALL_DISCIPLINES' | translate"
        (click)="open.set(true)"
      >
        +{{ tags().hidden }}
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
          <div class="micro-modal all-disciplines">
            <h3>{{ entryName() }}</h3>
            @for (line of lines(); track line.assignment.disciplineId + line.assignment.entryId) {
              <div class="line">
                <span class="short-name">[{{ line.shortName }}]</span>
                <span class="discipline-name">{{ line.name }}</span>
                @if (removeEnabled()) {
                  <qor-icon-button icon="delete" size="small" (click)="removeLine(line.assignment)" />
                }
                @if (line.members) {
                  <div class="members">{{ line.members }}</div>
                }
              </div>
            }
          </div>
        </ng-template>
      }
    }
  `,
  styles: `
    :host {
      display: inline-flex;
      flex-wrap: wrap;
      gap: 4px;
    }

    .more {
      padding: 0 4px;
      border: 0;
      border-radius: 4px;
      background: var(--accent-primary-light, #dde);
      font-size: 12px;
      font-weight: 600;
      cursor: pointer;
    }

    .micro-modal {
      display: flex;
      flex-direction: column;
      gap: 6px;
      padding: 12px;
      border-radius: 8px;
      background: var(--background-bg-cards);
      box-shadow: var(--shadow-overlay);
    }

    h3 {
      margin: 0;
      font-size: 14px;
    }

    .line {
      display: flex;
      flex-wrap: wrap;
      align-items: center;
      gap: 6px;
    }

    .members {
      flex-basis: 100%;
      font-size: 12px;
      color: var(--foreground-fg-muted);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class DisciplineTagListComponent {
  readonly assignments = input.required<readonly Registration[]>();
  readonly entryId = input.required<string>();
  readonly removeEnabled = input(false);
  readonly maxVisible = input(3);
  readonly remove = output<RegistrationRemoval>();

  private readonly reader = inject(TournamentService).reader;
  private readonly names = inject(EntryNameService);
  protected readonly open = signal(false);
  protected readonly tags = computed(() => visibleTags(this.assignments(), this.maxVisible()));
  protected readonly entryName = computed(() => (this.open() ? this.names.getEntryNameString(this.entryId()) : ''));
  protected readonly lines = computed(() =>
    this.open()
      ? this.assignments().map((assignment) => {
          const discipline = this.reader.disciplineOrNullById(assignment.disciplineId);
          const members = assignment.playerIds.length > 1 ? this.names.getTeamName(this.reader.entriesByIds(assignment.playerIds)) : '';
          return { assignment, shortName: discipline?.shortName ?? '', name: discipline?.name ?? '', members };
        })
      : [],
  );

  protected removeLine(assignment: Registration): void {
    this.open.set(false);
    this.remove.emit({ entryId: assignment.entryId, disciplineId: assignment.disciplineId });
  }
}
