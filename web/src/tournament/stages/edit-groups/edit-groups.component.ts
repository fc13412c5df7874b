import { CdkDrag, type CdkDragDrop, CdkDropList, CdkDropListGroup } from '@angular/cdk/drag-drop';
import { ChangeDetectionStrategy, Component, computed, inject, input, signal } from '@angular/core';
import { toObservable, toSignal } from '@angular/core/rxjs-interop';
import { combineLatest, map, switchMap } from 'rxjs';

import { HeaderComponent } from '../../../app/shell/header.component';
import { TournamentService } from '../../../data/tournament/tournament.service';
import type { DisciplineId, EntryId, Group, StageId, TournamentId } from '../../../engine';
import { modeConfig } from '../../../engine/helpers/mode-config';
import { CounterHeadlineComponent } from '../../../ui-kit/badges/counter-headline.component';
import { ButtonComponent } from '../../../ui-kit/buttons/button.component';
import { HeaderActionsComponent } from '../../../ui-kit/layout/header-slots.component';
import { ToastService } from '../../../ui-kit/toasts/toast.service';
import { TournamentProvider } from '../../../ui-kit/tournament/tournament-provider';
import { TournamentOverflowMenuComponent } from '../../tournament-overflow-menu.component';
import { DragableEntryListItemComponent } from '../dragable-entry-list-item.component';
import { withFailureToast } from '../failure-toast';
import { dropLists, type DropListData, GroupEditing } from './group-editing';
import { GroupComponent } from './group.component';

/**
 * The group-creation step of a stage: entries without a group on the left, the group cards on the right, with
 * drag and drop, automatic distribution, shuffling and clearing. Every change is stored at once.
 */
@Component({
  selector: 'app-edit-groups',
  imports: [
    ButtonComponent,
    CdkDrag,
    CdkDropList,
    CdkDropListGroup,
    CounterHeadlineComponent,
    DragableEntryListItemComponent,
    GroupComponent,
    HeaderActionsComponent,
    HeaderComponent,
    TournamentOverflowMenuComponent,
  ],
  providers: [GroupEditing],
  template: `
    <qor-header [headline]="headline()">
      <qor-header-actions>
        <app-tournament-overflow-menu />
        <qor-button
          class="start-discipline"
          label="TOURNAMENT_SETUP-HEADER_BTN-START_DISCIPLINE"
          appearance="primary"
          color="primary"
          (click)="startDiscipline()"
        />
      </qor-header-actions>
      <div class="columns" cdkDropListGroup>
        <section class="participants">
          <header>
            <qor-counter-headline headline="TOURNAMENT_SETUP-HEADER-PARTICIPANTS" [count]="substitutes().length" />
            @if (poules()) {
              <qor-button
                class="distribute"
                icon="redo"
                label="TOURNAMENT_SETUP-BUTTON-DISTRIBUTE_POULES"
                [disabled]="substitutes().length === 0"
                (click)="run(editing.distributePoules.bind(editing))"
              />
            } @else {
              <qor-button
                class="distribute"
                label="TOURNAMENT_SETUP-BUTTON-DISTRIBUTE"
                [disabled]="substitutes().length === 0 || groups().length === 0"
                (click)="run(editing.distribute.bind(editing))"
              />
            }
          </header>
          <div
            class="entries substitutes"
            cdkDropList
            [cdkDropListData]="{ source: 'substitutes', list: substitutes() }"
            (cdkDropListDropped)="dropped($event)"
          >
            @for (entryId of substitutes(); track entryId) {
              <app-dragable-entry-list-item cdkDrag [entryId]="entryId" [seedNumber]="seedNumbers()?.get(entryId)" />
            }
          </div>
        </section>
        <section class="groups">
          <header [class.scrolled]="scrolled()">
            <qor-counter-headline [headline]="headline()" [count]="groups().length" />
            <qor-button class="add-group" icon="add" label="TOURNAMENT_SETUP-BUTTON-GROUPS_ADD" (click)="addGroup()" />
            @if (!poules()) {
              <qor-button
                class="shuffle"
                icon="shuffle"
                label="TOURNAMENT_SETUP-BUTTON-GROUPS_SHUFFLE"
                [disabled]="allEmpty()"
                (click)="run(editing.shuffle.bind(editing))"
              />
            }
            <qor-button
              class="clear"
              icon="undo"
              label="TOURNAMENT_SETUP-BUTTON-GROUPS_CLEAR_ENTRIES"
              [disabled]="allEmpty()"
              (click)="run(editing.clear.bind(editing))"
            />
          </header>
          <div class="cards" (scroll)="scrolled.set($any($event.target).scrollTop > 10)">
            @for (group of groups(); track group._id) {
              <app-group
                [tournamentId]="tournamentId()"
                [disciplineId]="disciplineId()"
                [stageId]="stageId()"
                [groupId]="group._id"
                [seedNumbers]="seedNumbers()"
                (dropped)="dropped($event)"
              />
            }
          </div>
        </section>
      </div>
    </qor-header>
  `,
  styles: `
    :host {
      display: block;
      height: 100%;
    }
    .columns {
      display: flex;
      gap: 24px;
      height: 100%;
      padding: 0 24px;
    }
    .participants {
      display: flex;
      flex: none;
      flex-direction: column;
      width: 327px;
    }
    .participants > header,
    .groups > header {
      display: flex;
      align-items: center;
      gap: 8px;
    }
    .groups > header.scrolled {
      box-shadow: 0 4px 4px -4px rgb(0 0 0 / 30%);
    }
    .participants .entries {
      flex: 1;
      min-height: 80px;
    }
    .groups {
      display: flex;
      flex: 1;
      flex-direction: column;
      min-width: 0;
    }
    .cards {
      display: flex;
      flex-wrap: wrap;
      align-content: flex-start;
      gap: 16px;
      overflow: auto;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class EditGroupsComponent {
  readonly tournamentId = input.required<TournamentId>();
  readonly disciplineId = input.required<DisciplineId>();
  readonly stageId = input.required<StageId>();

  private readonly provider = inject(TournamentProvider);
  private readonly tournaments = inject(TournamentService);
  private readonly toasts = inject(ToastService);
  protected readonly editing = inject(GroupEditing);

  protected readonly scrolled = signal(false);
  private readonly stage = toSignal(toObservable(this.stageId).pipe(switchMap((id) => this.provider.streams.stageById(id))));
  protected readonly poules = computed(() => {
    const stage = this.stage();
    return !!stage && modeConfig(stage.tournamentMode).pouleBracket;
  });
  protected readonly headline = computed(() => (this.poules() ? 'TOURNAMENT_SETUP-HEADER-POULES' : 'TOURNAMENT_SETUP-HEADER-GROUPS'));
  protected readonly substitutes = toSignal(
    toObservable(this.disciplineId).pipe(switchMap((id) => this.provider.streams.entriesWithoutGroup(id))),
    { initialValue: [] as EntryId[] },
  );
  protected readonly groups = toSignal(
    combineLatest([toObservable(this.stageId), toObservable(this.disciplineId)]).pipe(
      switchMap(([stageId, disciplineId]) =>
        this.provider.streams
          .groupsByStage(stageId)
          .pipe(map((groups) => groups.filter((group) => group.disciplineIds.includes(disciplineId)))),
      ),
    ),
    { initialValue: [] as Group[] },
  );
  protected readonly allEmpty = computed(() => {
    this.groups();
    this.substitutes();
    return this.provider.reader.allGroupsEmpty(this.disciplineId());
  });
  /** A poules stage numbers its entries by their place in the discipline's list. */
  protected readonly seedNumbers = computed(() => {
    if (!this.poules()) return undefined;
    this.substitutes();
    const ids = this.provider.reader.entryIdsByDiscipline(this.disciplineId());
    return new Map(ids.map((id, index) => [id, index + 1]));
  });

  protected run(operation: (disciplineId: DisciplineId, stageId: StageId) => Promise<void>): Promise<void> {
    return withFailureToast(this.toasts, () => operation(this.disciplineId(), this.stageId()));
  }

  protected addGroup(): Promise<void> {
    return withFailureToast(this.toasts, () => this.editing.addGroup(this.disciplineId(), this.stageId(), this.poules()));
  }

  protected startDiscipline(): Promise<void> {
    return withFailureToast(this.toasts, () => this.tournaments.finishGroupCreation(this.stageId()));
  }

  /** The source list is saved before the target list. */
  protected dropped(event: CdkDragDrop<DropListData>): Promise<void> {
    const { source, target } = dropLists(event.previousContainer.data, event.container.data, event.previousIndex, event.currentIndex);
    return withFailureToast(this.toasts, async () => {
      await this.editing.saveList(this.stageId(), source);
      if (target) await this.editing.saveList(this.stageId(), target);
    });
  }
}
