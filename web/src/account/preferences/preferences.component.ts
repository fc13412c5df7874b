import { ChangeDetectionStrategy, Component, computed, effect, inject } from '@angular/core';
import { takeUntilDestroyed } from '@angular/core/rxjs-interop';
import { FormControl, ReactiveFormsModule } from '@angular/forms';
import { TranslatePipe, TranslateService } from '@ngx-translate/core';

import { THEMES, type Theme } from '../../data/user-db/user-settings';
import { UserSettingsService } from '../../data/user-db/user-settings.service';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { MarkdownComponent } from '../../ui-kit/content/markdown.component';
import { FormAreaComponent } from '../../ui-kit/forms/form-area.component';
import { SelectComponent, type SelectOption } from '../../ui-kit/forms/select.component';

const THEME_LABELS: Record<Theme, string> = {
  light: 'ACCOUNT-PREFERENCES_OPTION-THEME_LIGHT',
  dark: 'ACCOUNT-PREFERENCES_OPTION-THEME_DARK',
  system: 'ACCOUNT-PREFERENCES_OPTION-THEME_SYSTEM',
};

/** The interface theme and language of the user. */
@Component({
  selector: 'app-preferences',
  imports: [FormAreaComponent, MarkdownComponent, ReactiveFormsModule, SelectComponent, TranslatePipe],
  template: `
    <qor-form-area headline="ACCOUNT-PREFERENCES_HEADLINE-THEME">
      <p class="explanation">{{ 'ACCOUNT-PREFERENCES_EXPLANATION-THEME' | translate }}</p>
      <div class="themes">
        @for (theme of themes; track theme) {
          <button type="button" class="theme" [attr.data-theme]="theme" [class.active]="activeTheme() === theme" (click)="chooseTheme(theme)">
            <img [src]="'img/zv-theme-' + theme + '.webp'" alt="" />
            <span>{{ themeLabels[theme] | translate }}</span>
          </button>
        }
      </div>
    </qor-form-area>
    <qor-form-area headline="ACCOUNT-PREFERENCES_HEADLINE-LANGUAGE">
      <qor-select class="language" label="ACCOUNT-PREFERENCES_HEADLINE-LANGUAGE" [options]="languages" [formControl]="language" />
      <qor-markdown text="ACCOUNT-PREFERENCES_EXPLANATION-TRANSLATIONS_COMMUNITY" />
    </qor-form-area>
  `,
  styles: `
    :host {
      display: flex;
      flex-direction: column;
      gap: 24px;
      width: 600px;
    }

    .themes {
      display: flex;
      gap: 16px;
    }

    .theme {
      display: flex;
      flex: 1;
      flex-direction: column;
      align-items: center;
      gap: 8px;
      padding: 8px;
      border: 2px solid transparent;
      border-radius: 8px;
      background: none;
      color: inherit;
      cursor: pointer;
    }

    .theme.active {
      border-color: var(--accent-primary);
    }

    .theme img {
      width: 100%;
      border-radius: 4px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class PreferencesComponent {
  private readonly log = LoggerFactory.get('PreferencesComponent');
  private readonly settings = inject(UserSettingsService);
  private readonly translate = inject(TranslateService);
  protected readonly themes = THEMES;
  protected readonly themeLabels = THEME_LABELS;
  protected readonly activeTheme = computed(() => this.settings.userSettings().theme);
  protected readonly languages: SelectOption<string>[] = this.settings.supportedLanguages.map(({ code, name }) => ({ value: code, label: name }));
  protected readonly language = new FormControl(this.translate.getCurrentLang() || 'en', { nonNullable: true });

  constructor() {
    // Follows the stored language without writing it back.
    effect(() => {
      const stored = this.settings.userSettings().language;
      if (stored) this.language.setValue(stored, { emitEvent: false });
    });
    this.language.valueChanges.pipe(takeUntilDestroyed()).subscribe((code) => void this.chooseLanguage(code));
  }

  protected async chooseTheme(theme: Theme): Promise<void> {
    try {
      await this.settings.setTheme(theme);
    } catch (error) {
      this.log.error('Error saving theme', error);
    }
  }

  private async chooseLanguage(code: string): Promise<void> {
    if (code === (this.translate.getCurrentLang() || 'en')) return;
    this.translate.use(code);
    try {
      await this.settings.setLanguage(code);
    } catch (error) {
      this.log.error('Error saving language', error);
    }
  }
}
