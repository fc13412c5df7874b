import { ChangeDetectionStrategy, Component, computed, inject, model, signal } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { FormsModule } from '@angular/forms';

import { CardComponent } from '../../ui-kit/layout/card.component';
import { SelectComponent } from '../../ui-kit/forms/select.component';
import { SwitcherComponent } from '../../ui-kit/forms/switcher.component';
import { ProDisplayService } from '../pro-display.service';
import { WidgetOptionsStore } from '../protocol/widget-options-store';
import { GLOBAL_CONTROL_GROUP, type WidgetControlValues } from '../widgets/widget-definition';
import { ResponsivePreviewComponent } from '../window/responsive-preview.component';
import { ScreenViewComponent } from '../window/screen-view.component';
import { DisplayWidgetControlsComponent } from './display-widget-controls.component';

const THEME_ITEMS = [
  { value: 'dark', icon: 'dark_mode' },
  { value: 'light', icon: 'light_mode' },
] as const;

/** Chooses the screen, theme and control values every display shows, with a preview of the result. */
@Component({
  selector: 'app-simple-display-manager',
  imports: [
    CardComponent,
    DisplayWidgetControlsComponent,
    FormsModule,
    ResponsivePreviewComponent,
    ScreenViewComponent,
    SelectComponent,
    SwitcherComponent,
  ],
  template: `
    <qor-card class="settings" headline="DISPLAY-HEADLINE-SCREEN_SETTINGS">
      <qor-select class="screen-select" [options]="screenOptions()" [ngModel]="screen()?._id" (ngModelChange)="selectScreen($event)" />
      <qor-switcher class="theme-switcher" size="large" [items]="themeItems()" [value]="theme()?._id" (valueChange)="selectTheme($event)" />
      @if (screen(); as screen) {
        <app-display-widget-controls
          [screen]="screen"
          [displayWidgetControlValues]="merged()"
          (displayWidgetControlValuesChange)="controlsChanged($event)"
        />
      }
    </qor-card>
    <qor-card class="preview" headline="DISPLAY-HEADLINE-SCREEN">
      <display-app-responsive-preview [width]="1920" [height]="1080" (scaleChanged)="scale.set($event)">
        <display-app-screen-view
          [screenConfig]="screen()"
          [theme]="theme()"
          [attachments]="config()._attachments"
          [displayWidgetControlValues]="merged()"
          [generalConfig]="generalConfig"
          [scale]="scale()"
        />
      </display-app-responsive-preview>
    </qor-card>
  `,
  styles: `
    :host {
      display: grid;
      grid-template-columns: minmax(280px, 1fr) 2fr;
      gap: 24px;
      align-items: start;
    }
    .theme-switcher {
      margin: 16px 0;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class SimpleDisplayManagerComponent {
  private readonly displays = inject(ProDisplayService);
  private readonly store = inject(WidgetOptionsStore);

  readonly globalWidgetControlValues = model<Record<string, unknown> | undefined>(this.store.getGlobalWidgetOptions());
  readonly displayWidgetControlValues = model<WidgetControlValues>({});

  protected readonly config = toSignal(this.displays.displayConfig$, { requireSync: true });
  protected readonly scale = signal(1);
  protected readonly generalConfig = { resultPageUrl: this.displays.resultPageUrl() };
  private readonly screenId = signal(this.displays.globalState.screenId);
  private readonly themeId = signal(this.displays.globalState.themeId);

  protected readonly screen = computed(() => {
    const screens = this.config().screens;
    return screens.find((screen) => screen._id === this.screenId()) ?? screens.at(0);
  });
  protected readonly theme = computed(() => {
    const themes = this.config().themes;
    return themes.find((theme) => theme._id === this.themeId()) ?? themes.at(0);
  });
  protected readonly screenOptions = computed(() =>
    this.config().screens.map((screen) => ({ value: screen._id, label: screen.name })),
  );
  protected readonly themeItems = computed(() => {
    const ids = new Set(this.config().themes.map((theme) => theme._id));
    return THEME_ITEMS.map((item) => ({ ...item, disabled: !ids.has(item.value) }));
  });
  protected readonly merged = computed((): WidgetControlValues => {
    const global = this.globalWidgetControlValues();
    return global ? { ...this.displayWidgetControlValues(), [GLOBAL_CONTROL_GROUP]: global } : this.displayWidgetControlValues();
  });

  constructor() {
    const screen = this.screen();
    if (screen) this.displayWidgetControlValues.set(this.store.getScreenSpecificWidgetOptions(screen._id));
  }

  protected selectScreen(id: string): void {
    if (id === this.screen()?._id) return;
    this.screenId.set(id);
    this.displayWidgetControlValues.set(this.store.getScreenSpecificWidgetOptions(id));
    this.send();
  }

  protected selectTheme(id: string): void {
    if (id === this.theme()?._id) return;
    this.themeId.set(id);
    this.send();
  }

  protected controlsChanged(values: WidgetControlValues): void {
    const { [GLOBAL_CONTROL_GROUP]: global, ...perScreen } = values;
    this.globalWidgetControlValues.set(global ?? this.globalWidgetControlValues());
    this.displayWidgetControlValues.set(perScreen);
    this.send();
  }

  // Every display follows the page.
  private send(): void {
    const screen = this.screen();
    const theme = this.theme();
    if (!screen || !theme) return;
    const merged = this.merged();
    this.store.saveWidgetOptions(screen._id, merged);
    this.displays.sendOptionsUpdate(undefined, screen._id, theme._id, merged);
  }
}
