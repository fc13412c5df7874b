import { NgComponentOutlet } from '@angular/common';
import { ChangeDetectionStrategy, Component, computed, inject, input } from '@angular/core';

import type { DisciplineId, Match } from '../../engine';
import { EntryNameAlign, EntryNameComponent, EntryNameId, EntryNameInputs } from './entry-name-component';

/** Prints an entry through the entry-name component this window binds, handing on its six inputs. */
@Component({
  selector: 'qor-entry-name-placeholder',
  imports: [NgComponentOutlet],
  template: '<ng-container *ngComponentOutlet="component; inputs: inputs()" />',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class EntryNamePlaceholderComponent {
  readonly entryId = input.required<EntryNameId>();
  readonly vertical = input(false);
  readonly align = input<EntryNameAlign>('left');
  readonly entryFeeEnabled = input(false);
  readonly disciplineId = input<DisciplineId>();
  readonly match = input<Match>();

  protected readonly component = inject(EntryNameComponent);
  protected readonly inputs = computed<EntryNameInputs>(() => ({
    entryId: this.entryId(),
    vertical: this.vertical(),
    align: this.align(),
    entryFeeEnabled: this.entryFeeEnabled(),
    disciplineId: this.disciplineId(),
    match: this.match(),
  }));
}
