import { ChangeDetectionStrategy, Component, computed, inject } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { TranslateService } from '@ngx-translate/core';
import { map } from 'rxjs';

import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { OsDetector } from '../../ui-kit/platform/os-detector';
import { TournamentSearchService } from './tournament-search.service';

/** The shortcut's label by system and language. */
export function cmdKLabel(osName: string, language: string | undefined): string {
  if (osName === 'macOS') return '⌘K';
  return language === 'de' ? 'Strg+k' : 'Ctrl+k';
}

/** The button that opens the participant search, labelled with its shortcut. */
@Component({
  selector: 'app-cmd-k-button',
  imports: [ButtonComponent],
  template: `<qor-button appearance="tertiary" size="medium" icon="search" [label]="label()" (click)="search.openSearch()" />`,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class CmdKButtonComponent {
  protected readonly search = inject(TournamentSearchService);
  private readonly translate = inject(TranslateService);
  private readonly language = toSignal(this.translate.onLangChange.pipe(map((change): string | undefined => change.lang)), {
    initialValue: this.translate.getCurrentLang() as string | undefined,
  });
  private readonly os = OsDetector.detect().name;
  protected readonly label = computed(() => cmdKLabel(this.os, this.language()));
}
