import { CdkDrag, type CdkDragDrop, CdkDropList } from '@angular/cdk/drag-drop';
import { ChangeDetectionStrategy, Component, inject, input, output } from '@angular/core';
import { toObservable, toSignal } from '@angular/core/rxjs-interop';
import { switchMap } from 'rxjs';

import type { DisciplineId, EntryId, GroupId, StageId, TournamentId } from '../../../engine';
import { CounterBadgeComponent } from '../../../ui-kit/badges/counter-badge.component';
import { IconButtonComponent } from '../../../ui-kit/buttons/icon-button.component';
import { GroupNameComponent } from '../../../ui-kit/presentation/group-name.component';
import { TournamentProvider } from '../../../ui-kit/tournament/tournament-provider';
import { DragableEntryListItemComponent } from '../dragable-entry-list-item.component';
import { type DropListData, GroupEditing } from './group-editing';

/** One group's card: its name, size and members as a drop list; the bin removes the group. */
@Component({
  selector: 'app-group',
  imports: [CdkDrag, CdkDropList, CounterBadgeComponent, DragableEntryListItemComponent, GroupNameComponent, IconButtonComponent],
  template: `
    @if (group(); as group) {
      <header>
        <qor-group-name class="name" [group]="group" />
        <qor-counter-badge class="size" [value]="entries().length" />
        <qor-icon-button class="delete" icon="delete" (click)="remove()" />
      </header>
      <div
        class="entries"
        cdkDropList
        [cdkDropListData]="{ source: groupId(), list: entries() }"
        (cdkDropListDropped)="dropped.emit($event)"
      >
        @for (entryId of entries(); track entryId) {
          <app-dragable-entry-list-item cdkDrag [entryId]="entryId" [seedNumber]="seedNumbers()?.get(entryId)" />
        }
      </div>
    }
  `,
  styles: `
    :host {
      display: flex;
      flex-direction: column;
      width: 325px;
      min-height: 296px;
      border: 1px solid var(--foreground-fg-lines);
      border-radius: 8px;
      overflow: hidden;
    }
    header {
      display: flex;
      align-items: center;
      gap: 8px;
      padding: 4px 4px 4px 12px;
      font-weight: 700;
    }
    .name {
      flex: 1;
    }
    .entries {
      flex: 1;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class GroupComponent {
  readonly tournamentId = input.required<TournamentId>();
  readonly disciplineId = input.required<DisciplineId>();
  readonly stageId = input.required<StageId>();
  readonly groupId = input.required<GroupId>();
  readonly seedNumbers = input<ReadonlyMap<EntryId, number>>();
  readonly dropped = output<CdkDragDrop<DropListData>>();

  private readonly streams = inject(TournamentProvider).streams;
  private readonly editing = inject(GroupEditing);

  protected readonly group = toSignal(toObservable(this.groupId).pipe(switchMap((id) => this.streams.groupById(id))));
  protected readonly entries = toSignal(toObservable(this.groupId).pipe(switchMap((id) => this.streams.entriesByGroupId(id))), {
    initialValue: [] as EntryId[],
  });

  protected remove(): void {
    void this.editing.removeGroup(this.groupId());
  }
}
