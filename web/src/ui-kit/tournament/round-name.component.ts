import { ChangeDetectionStrategy, Component, computed, inject, input } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { TranslateService } from '@ngx-translate/core';
import { merge } from 'rxjs';

import { DEFAULT_ROUND_NAME_KEY, NamedRound, roundDisplayName } from './round-display-name';

/** A round's display name as plain text, in the current language. */
@Component({
  selector: 'qor-round-name',
  template: '{{ text() }}',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class RoundNameComponent {
  readonly round = input.required<NamedRound>();
  readonly short = input(false);
  readonly defaultKey = input(DEFAULT_ROUND_NAME_KEY);

  private readonly translate = inject(TranslateService);
  private readonly languageChanged = toSignal(merge(this.translate.onLangChange, this.translate.onTranslationChange));

  protected readonly text = computed(() => {
    this.languageChanged();
    return roundDisplayName(this.translate, this.round(), { short: this.short(), defaultKey: this.defaultKey() });
  });
}
