import { NgTemplateOutlet } from '@angular/common';
import { ChangeDetectionStrategy, Component, computed, inject, input } from '@angular/core';
import { toObservable, toSignal } from '@angular/core/rxjs-interop';
import { catchError, combineLatest, of, switchMap } from 'rxjs';

import { ThemeImage } from '../../config/app-config';
import { AppConfigService } from '../../config/app-config.service';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { ThemeService } from './theme.service';

export type ThemeImageLimit = 'height' | 'width' | 'both';

/** An image of the sport's theme in the variant of the current look, linked when the image names a link. */
@Component({
  selector: 'qor-theme-image',
  imports: [NgTemplateOutlet],
  templateUrl: './theme-image.component.html',
  styleUrl: './theme-image.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ThemeImageComponent {
  readonly imageId = input('');
  readonly override = input<ThemeImage>();
  readonly alt = input('');
  readonly objectFit = input('contain');
  readonly limit = input<ThemeImageLimit>('height');

  private readonly theme = inject(ThemeService);
  private readonly config = inject(AppConfigService);
  private readonly log = LoggerFactory.get('ThemeImageComponent');

  protected readonly image = computed(() => this.override() ?? this.config.getImage(this.imageId()));
  protected readonly altText = computed(() => this.alt() || this.image()?.alt || '');
  protected readonly url = toSignal(
    combineLatest([toObservable(this.override), toObservable(this.imageId)]).pipe(
      switchMap(([override, imageId]) => {
        if (override) return this.theme.getImage(override);
        if (imageId === '') return of('');
        return this.theme.getImageByKey(imageId).pipe(
          catchError((error: unknown) => {
            this.log.warn('Error getting image url for key:', imageId, error);
            return of('');
          }),
        );
      }),
    ),
    { initialValue: '' },
  );
}
