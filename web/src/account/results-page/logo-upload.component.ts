import { ChangeDetectionStrategy, Component, computed, inject, input, signal } from '@angular/core';
import { TranslatePipe } from '@ngx-translate/core';
import { finalize, type Observable } from 'rxjs';

import { ResultPageService } from '../../app/result-page/result-page.service';
import type { ResultPageTheme } from '../../app/result-page/result-page-state';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { ImageComponent } from '../../ui-kit/content/image.component';

/** One theme's header logo of the result page: its preview in the theme's colours, upload and delete. */
@Component({
  selector: 'zv-logo-upload',
  imports: [ButtonComponent, ImageComponent, TranslatePipe],
  template: `
    <div class="top">
      <span class="label">{{ 'COMMON-THEME-LONG-' + themeId() | translate }}</span>
      <qor-button class="delete" icon="delete" label="COMMON-BTN-DELETE" [disabled]="busy()" (click)="remove()" />
      <qor-button class="upload" appearance="primary" color="primary" label="COMMON-BTN-UPLOAD" [disabled]="busy()" (click)="chooser.click()" />
      <input #chooser class="chooser" type="file" accept=".jpg,.jpeg,.png,.svg,.webp" hidden (change)="chosen(chooser)" />
    </div>
    <div class="preview" [class]="themeId()">
      @if (image(); as src) {
        <qor-image class="logo" [src]="src" />
      } @else {
        <div class="placeholder">Logo</div>
      }
    </div>
  `,
  styles: `
    .top {
      display: flex;
      align-items: center;
      gap: 8px;
      margin-bottom: 8px;
    }

    .label {
      flex: 1;
    }

    .preview {
      display: flex;
      align-items: center;
      justify-content: center;
      height: 68px;
      border-radius: 4px;
      background: #fff;
      color: #555;
    }

    .preview.dark {
      background: #1f1f1f;
      color: #bbb;
    }

    .logo {
      height: 52px;
    }

    .placeholder {
      padding: 8px 24px;
      border: 1px dashed currentColor;
      border-radius: 4px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class LogoUploadComponent {
  private readonly pages = inject(ResultPageService);
  readonly theme = input<ResultPageTheme>();
  readonly themeId = input.required<string>();
  protected readonly busy = signal(false);
  protected readonly image = computed(() => {
    const image = this.theme()?.['headerImage'];
    return typeof image === 'string' && image !== '' ? image : undefined;
  });

  protected chosen(chooser: HTMLInputElement): void {
    const file = chooser.files?.[0];
    chooser.value = '';
    if (file) this.run(this.pages.uploadHeaderImage(file, this.themeId()));
  }

  protected remove(): void {
    this.run(this.pages.deleteHeaderImage(this.themeId()));
  }

  private run(request: Observable<boolean>): void {
    this.busy.set(true);
    request.pipe(finalize(() => this.busy.set(false))).subscribe();
  }
}
