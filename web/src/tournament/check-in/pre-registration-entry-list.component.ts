import { ChangeDetectionStrategy, Component, computed } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';

import { ENTRY_LIST_IMPORTS, ENTRY_LIST_STYLES, ENTRY_LIST_TEMPLATE, EntryList } from './entry-list';
import { waitingListCounter } from './entry-list-rules';

/** The pre-registered entries; beyond a discipline's limit, the waiting list. */
@Component({
  selector: 'app-pre-registration-entry-list',
  imports: [...ENTRY_LIST_IMPORTS, TranslatePipe],
  template: ENTRY_LIST_TEMPLATE,
  styles: ENTRY_LIST_STYLES,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class PreRegistrationEntryListComponent extends EntryList {
  readonly headline = 'CHECK_IN-HEADER-PRE_REGISTERED_PARTICIPANTS';
  readonly preRegistration = true;
  protected allIds(id: string) {
    return this.tournaments.streams.allPreRegisteredPlayerIds(id);
  }

  protected allCount(id: string) {
    return this.tournaments.streams.simplePreregisteredPlayerCount(id);
  }

  protected disciplineIds(id: string) {
    return this.tournaments.streams.preRegisteredEntriesByDiscipline(id);
  }

  protected disciplineCount(id: string) {
    return this.tournaments.streams.preRegisteredEntryCountByDiscipline(id);
  }

  protected saveOrder(ids: string[], disciplineId: string) {
    return this.tournaments.manager.savePreRegistrationOrder(ids, disciplineId);
  }

  protected override readonly counter = computed<string | number>(() =>
    waitingListCounter(this.rows().length, this.discipline()?.preRegistrationLimit),
  );
}
