import { ChangeDetectionStrategy, Component, computed, inject, input } from '@angular/core';
import { toObservable, toSignal } from '@angular/core/rxjs-interop';
import { DomSanitizer } from '@angular/platform-browser';
import { TranslateService } from '@ngx-translate/core';
import { map, of, switchMap } from 'rxjs';

import { escapeMarkdownParams, renderMarkdown } from './render-markdown';

/**
 * Markdown rendered into the host: a translation key by default (following every language change), else the text
 * itself. Parameters are escaped, so a name shows as typed and cannot add a link.
 */
@Component({
  selector: 'qor-markdown',
  template: '',
  styles: `
    :host {
      display: block;
    }

    :host ::ng-deep p:first-child {
      margin-top: 0;
    }

    :host ::ng-deep p:last-child {
      margin-bottom: 0;
    }

    :host ::ng-deep a {
      color: var(--accent-secondary);
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
  host: { '[innerHTML]': 'html()' },
})
export class MarkdownComponent {
  readonly text = input<string | null>();
  readonly doTranslate = input(true);
  readonly translateParams = input<Record<string, unknown>>();
  /** Images only from data URLs. */
  readonly dataImagesOnly = input(false);

  private readonly translate = inject(TranslateService);
  private readonly sanitizer = inject(DomSanitizer);

  private readonly source = toSignal(
    toObservable(
      computed(() => ({ text: this.text(), doTranslate: this.doTranslate(), params: this.translateParams() })),
    ).pipe(
      switchMap(({ text, doTranslate, params }) =>
        doTranslate && text
          ? this.translate.stream(text, escapeMarkdownParams(params)).pipe(map((translated) => String(translated)))
          : of(text),
      ),
    ),
  );

  // Sanitised by renderMarkdown, which is stricter than the framework's own pass and keeps the link attributes.
  protected readonly html = computed(() =>
    this.sanitizer.bypassSecurityTrustHtml(renderMarkdown(this.source(), { dataImagesOnly: this.dataImagesOnly() })),
  );
}
