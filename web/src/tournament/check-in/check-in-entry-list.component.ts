import { ChangeDetectionStrategy, Component } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { ENTRY_LIST_IMPORTS, ENTRY_LIST_STYLES, ENTRY_LIST_TEMPLATE, EntryList } from './entry-list';

/** The checked-in entries, per discipline or all of them. */
@Component({
  selector: 'app-check-in-entry-list',
  imports: [...ENTRY_LIST_IMPORTS, TranslatePipe],
  template: ENTRY_LIST_TEMPLATE,
  styles: ENTRY_LIST_STYLES,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class CheckInEntryListComponent extends EntryList {
  readonly headline = 'CHECK_IN-HEADER-REGISTERED_PARTICIPANTS';
  readonly preRegistration = false;
  protected allIds(id: string) {
    return this.tournaments.streams.allCheckedInPlayers(id);
  }

  protected allCount(id: string) {
    return this.tournaments.streams.checkedInPlayerCount(id);
  }

  protected disciplineIds(id: string) {
    return this.tournaments.streams.entriesOfFirstStage(id, true);
  }

  protected disciplineCount(id: string) {
    return this.tournaments.streams.entryCountInFirstStage(id);
  }

  protected saveOrder(ids: string[], disciplineId: string) {
    return this.tournaments.manager.saveCheckInOrder(ids, disciplineId);
  }
}
