import { ChangeDetectionStrategy, Component, computed, input } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import type { JsonRecord } from '../../engine/records/json';
import { AddCourtsChangeDetailsComponent } from './add-courts-change-details.component';
import { AddEntriesChangeDetailsComponent } from './add-entries-change-details.component';
import { AnnounceMatchesChangeDetailsComponent } from './announce-matches-change-details.component';
import { PauseEntryChangeDetailsComponent } from './pause-entry-change-details.component';
import { UpdateMatchChangeDetailsComponent } from './update-match-change-details.component';

/** One change of a transaction: its translated kind and, for some kinds, what it carries. */
@Component({
  selector: 'app-change-info',
  imports: [
    AddCourtsChangeDetailsComponent,
    AddEntriesChangeDetailsComponent,
    AnnounceMatchesChangeDetailsComponent,
    PauseEntryChangeDetailsComponent,
    TranslatePipe,
    UpdateMatchChangeDetailsComponent,
  ],
  template: `
    <div class="heading">{{ 'SYNC-CHANGE-' + kind() | translate }}</div>
    @switch (kind()) {
      @case ('ADD_ENTRIES') {
        <app-add-entries-change-details [change]="change()" />
      }
      @case ('ADD_COURTS') {
        <app-add-courts-change-details [change]="change()" />
      }
      @case ('UPDATE_MATCH') {
        <app-update-match-change-details [change]="change()" />
      }
      @case ('ANNOUNCE_MATCHES') {
        <app-announce-matches-change-details [change]="change()" />
      }
      @case ('UNANNOUNCE_MATCHES') {
        <app-announce-matches-change-details [change]="change()" />
      }
      @case ('PAUSE_ENTRY') {
        <app-pause-entry-change-details [change]="change()" />
      }
      @case ('UNPAUSE_ENTRY') {
        <app-pause-entry-change-details [change]="change()" />
      }
    }
  `,
  styles: `
    :host {
      display: block;
      font-size: 12px;
    }

    .heading {
      font-weight: 500;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ChangeInfoComponent {
  readonly change = input.required<JsonRecord>();

  protected readonly kind = computed(() => String(this.change()['change'] ?? ''));
}
