import { Directive, inject } from '@angular/core';

import { TournamentSearchService } from './tournament-search.service';

/** Hands the host's key presses to the participant search's shortcut. */
@Directive({
  selector: '[appCmdKShortcut]',
  host: { '(keydown)': 'search.onGlobalKeyDown($event)' },
})
export class CmdKShortcutDirective {
  protected readonly search = inject(TournamentSearchService);
}
