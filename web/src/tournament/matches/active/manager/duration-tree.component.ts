import { NgTemplateOutlet } from '@angular/common';
import { ChangeDetectionStrategy, Component, inject, input, signal } from '@angular/core';

import { DateFormatService } from '../../../../ui-kit/dates/date-format.service';
import { RoundNameComponent } from '../../../../ui-kit/tournament/round-name.component';
import type { DisciplineDurations, RoundDuration } from './duration-tree';

/** Averages by discipline and stage; a stage opens on its groups or rounds, a group on its rounds. */
@Component({
  selector: 'app-duration-tree',
  imports: [NgTemplateOutlet, RoundNameComponent],
  template: `
    @for (discipline of tree(); track discipline.key) {
      @if (discipline.name) {
        <div class="discipline">{{ discipline.name }}</div>
      }
      @for (stage of discipline.stages; track stage.key) {
        <div class="row stage" role="button" tabindex="0" [attr.aria-expanded]="isOpen(stage.key)" (click)="toggle(stage.key)"
          (keydown.enter)="toggle(stage.key)" (keydown.space)="$event.preventDefault(); toggle(stage.key)">
          <span>{{ stage.name }}</span><span>{{ format(stage.duration) }}</span>
        </div>
        @if (isOpen(stage.key)) {
          @for (group of stage.groups; track group.key) {
            <div class="row group" role="button" tabindex="0" [attr.aria-expanded]="isOpen(stage.key + '/' + group.key)"
              (click)="toggle(stage.key + '/' + group.key)" (keydown.enter)="toggle(stage.key + '/' + group.key)"
              (keydown.space)="$event.preventDefault(); toggle(stage.key + '/' + group.key)">
              <span>{{ group.name }}</span><span>{{ format(group.duration) }}</span>
            </div>
            @if (isOpen(stage.key + '/' + group.key)) {
              <ng-container *ngTemplateOutlet="roundRows; context: { $implicit: group.rounds, nested: true }" />
            }
          }
          <ng-container *ngTemplateOutlet="roundRows; context: { $implicit: stage.rounds, nested: false }" />
        }
      }
    }
    <ng-template #roundRows let-rounds let-nested="nested">
      @for (row of asRounds(rounds); track row.key) {
        <div class="row round" [class.nested]="nested">
          <qor-round-name [round]="row.round" /><span>{{ row.duration === null ? ' - ' : format(row.duration) }}</span>
        </div>
      }
    </ng-template>
  `,
  styles: `
    :host { display: block; font-size: 14px; }
    .discipline { padding: 4px 8px; font-weight: 600; }
    .row { display: flex; justify-content: space-between; gap: 8px; padding: 4px 8px; }
    .stage, .group { cursor: pointer; }
    .stage:hover, .group:hover { background: var(--background-bg-hover); }
    .group { padding-left: 20px; }
    .round { padding-left: 20px; color: var(--foreground-fg-muted); }
    .round.nested { padding-left: 32px; }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class DurationTreeComponent {
  readonly tree = input.required<readonly DisciplineDurations[]>();

  private readonly dates = inject(DateFormatService);
  private readonly open = signal<ReadonlySet<string>>(new Set());

  protected isOpen(key: string): boolean {
    return this.open().has(key);
  }

  protected toggle(key: string): void {
    const open = new Set(this.open());
    if (!open.delete(key)) open.add(key);
    this.open.set(open);
  }

  protected format(milliseconds: number): string {
    return this.dates.formatDuration(milliseconds);
  }

  protected asRounds(rounds: unknown): readonly RoundDuration[] {
    return rounds as readonly RoundDuration[];
  }
}
