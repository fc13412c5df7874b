import { ChangeDetectionStrategy, Component, inject, input } from '@angular/core';
import { toObservable, toSignal } from '@angular/core/rxjs-interop';
import { switchMap } from 'rxjs';

import { TournamentService } from '../../../../data/tournament/tournament.service';
import type { TournamentId } from '../../../../engine/records/ids';
import { SidebarAccordionComponent } from '../../../../ui-kit/layout/sidebar-accordion.component';
import { AppEntryNameComponent } from '../../../entry-name/entry-name.component';

/** The entries taking a break, who get no match until they are back. */
@Component({
  selector: 'app-paused-entries-widget',
  imports: [AppEntryNameComponent, SidebarAccordionComponent],
  template: `
    @if (entries().length > 0) {
      <qor-sidebar-accordion headline="TOURNAMENT-MANAGER_HEADLINE-PAUSED_ENTRIES">
        @for (entry of entries(); track entry._id) {
          <div class="paused"><app-entry-name [entryId]="entry._id" /></div>
        }
      </qor-sidebar-accordion>
    }
  `,
  styles: '.paused { padding: 4px 8px; font-size: 14px; }',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class PausedEntriesWidgetComponent {
  readonly tournamentId = input.required<TournamentId>();

  private readonly streams = inject(TournamentService).streams;
  protected readonly entries = toSignal(toObservable(this.tournamentId).pipe(switchMap((id) => this.streams.pausedEntries(id))), {
    initialValue: [],
  });
}
