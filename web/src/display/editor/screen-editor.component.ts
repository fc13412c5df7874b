import { Dialog } from '@angular/cdk/dialog';
import { ChangeDetectionStrategy, Component, computed, effect, inject, Injector, input, output, signal, untracked } from '@angular/core';

import type { DisplayAttachment, DisplayScreen, DisplayTheme, DisplayWidget } from '../../config/display/qor-display-config';
import { drawUrlSafeId } from '../../data/clock/machine-id';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import type { WidgetDefinition } from '../widgets/widget-definition';
import { WidgetRegistry } from '../widgets/widget-registry';
import { ResponsivePreviewComponent } from '../window/responsive-preview.component';
import { ScreenViewComponent, type WidgetCell } from '../window/screen-view.component';
import { ConfirmDialogComponent } from './confirm-dialog.component';
import { openMediaLibrary } from './media-library.component';
import { type ThemeModalResult, ThemeModalComponent } from './theme-modal.component';
import { type WidgetSettingsDialogData, WidgetSettingsDialogComponent } from './widget-settings-dialog.component';
import type { WidgetOptionValues } from './widget-settings-rules';
import {
  DEFAULT_GRID,
  DEFAULT_RESOLUTION,
  freshCopies,
  gridFor,
  keptSelection,
  newWidget,
  placeWidget,
  RESOLUTIONS,
  type ScreenSavedEvent,
} from './screen-editor-rules';

// Result-page QR codes in the preview need an address to draw.
const PREVIEW_GENERAL_CONFIG = { resultPageUrl: 'https://live.example.org/t/preview' };

/** Edits working copies of the screens: widgets added, removed and configured; a save hands them out. */
@Component({
  selector: 'display-app-screen-editor',
  imports: [ButtonComponent, ResponsivePreviewComponent, ScreenViewComponent],
  template: `
    @if (screensCopy().length > 0 && themesCopy().length > 0) {
      <div class="toolbar">
        <qor-button class="media-library" label="Media Library" icon="photo_library" (click)="openMediaLibrary()" />
        <label>
          Screen:
          <select class="screen-select" [value]="selectedScreenId()" (change)="selectScreen($any($event.target).value)">
            @for (screen of screensCopy(); track screen._id) {
              <option [value]="screen._id" [selected]="screen._id === selectedScreenId()">{{ screen.name }}</option>
            }
          </select>
        </label>
        <span class="add">
          <qor-button label="Add Widget" icon="add" (click)="addMenuOpen.set(!addMenuOpen())" />
          @if (addMenuOpen()) {
            <div class="add-menu" role="menu">
              @for (definition of definitions; track definition.id) {
                <button type="button" role="menuitem" (click)="addWidget(definition)">{{ definition.name }}</button>
              }
            </div>
          }
        </span>
        <label>
          Resolution:
          <select class="resolution-select" (change)="selectResolution($any($event.target).value)">
            @for (choice of resolutions; track choice.name) {
              <option [value]="choice.name" [selected]="choice === resolution()">{{ choice.name }}</option>
            }
          </select>
        </label>
        <label>
          Theme:
          <select class="theme-select" (change)="selectTheme($any($event.target).value)">
            @for (theme of themesCopy(); track theme._id) {
              <option [value]="theme._id" [selected]="theme._id === selectedThemeId()">{{ theme.name }}</option>
            }
          </select>
        </label>
        <qor-button class="edit-theme" label="Edit Theme" (click)="editTheme()" />
        <label>
          Fontsize
          <input class="font-size" type="number" min="1" [value]="selectedScreen()?.fontSize" (input)="setFontSize($any($event.target).valueAsNumber)" />
          px
        </label>
        <qor-button label="save" (click)="save()" />
      </div>
      <div class="preview">
        <display-app-responsive-preview [width]="resolution().width" [height]="resolution().height" (scaleChanged)="scale.set($event)">
          <display-app-screen-view
            [screenConfig]="shownScreen()"
            [theme]="selectedTheme()"
            [attachments]="attachments()"
            [scale]="scale()"
            [editMode]="true"
            [definitionMap]="definitionMap"
            [generalConfig]="generalConfig"
            (removeWidgetClicked)="removeWidget($event)"
            (settingsClicked)="openSettings($event)"
            (widgetPlaced)="onWidgetPlaced($event.widgetId, $event.cell)"
          />
        </display-app-responsive-preview>
      </div>
    }
  `,
  styles: `
    :host {
      display: flex;
      flex-direction: column;
      gap: 12px;
      height: 100%;
      padding: 12px;
      box-sizing: border-box;
      background: var(--background-bg-default);
      color: var(--foreground-fg-default);
    }
    .toolbar {
      display: flex;
      flex-wrap: wrap;
      align-items: center;
      gap: 16px;
    }
    .add {
      position: relative;
    }
    .add-menu {
      position: absolute;
      z-index: 10;
      display: flex;
      flex-direction: column;
      min-width: 200px;
      background: var(--background-bg-cards);
      box-shadow: var(--shadow-overlay);
    }
    .add-menu button {
      padding: 8px 12px;
      border: 0;
      background: none;
      color: inherit;
      text-align: left;
      cursor: pointer;
    }
    .font-size {
      width: 4em;
    }
    .preview {
      flex: 1;
      min-height: 0;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ScreenEditorComponent {
  readonly screens = input<readonly DisplayScreen[]>([]);
  readonly themes = input<readonly DisplayTheme[]>([]);
  readonly attachments = input<Readonly<Record<string, DisplayAttachment>>>({});
  readonly saveScreens = output<ScreenSavedEvent>();
  readonly themeChanged = output<string>();
  readonly resetTheme = output<string>();

  private readonly dialog = inject(Dialog);
  // The dialogs read the route's media library.
  private readonly injector = inject(Injector);
  protected readonly definitions = inject(WidgetRegistry).getAll();
  protected readonly definitionMap = Object.fromEntries(this.definitions.map((definition) => [definition.id, definition]));
  protected readonly resolutions = RESOLUTIONS;
  protected readonly generalConfig = PREVIEW_GENERAL_CONFIG;

  protected readonly screensCopy = signal<DisplayScreen[]>([]);
  protected readonly themesCopy = signal<DisplayTheme[]>([]);
  protected readonly selectedScreenId = signal<string | undefined>(undefined);
  protected readonly selectedThemeId = signal<string | undefined>(undefined);
  protected readonly resolution = signal(DEFAULT_RESOLUTION);
  protected readonly scale = signal(1);
  protected readonly addMenuOpen = signal(false);
  private readonly grid = signal(DEFAULT_GRID);
  // Copies changed since their last save: new input leaves them as they are.
  private readonly editedScreens = new Set<string>();
  // Bumped on every change in place, so the views redraw the same copies.
  private readonly revision = signal(0);

  protected readonly selectedScreen = computed(() => this.screensCopy().find((screen) => screen._id === this.selectedScreenId()));
  protected readonly selectedTheme = computed(() => this.themesCopy().find((theme) => theme._id === this.selectedThemeId()));
  // A fresh object per change: the screen view redraws from its input.
  protected readonly shownScreen = computed(() => {
    this.revision();
    const screen = this.selectedScreen();
    return screen && { ...screen, gridConfig: this.grid(), widgets: screen.widgets.map((widget) => ({ ...widget })) };
  });

  constructor() {
    effect(() => {
      const screens = this.screens();
      untracked(() => {
        this.screensCopy.set(freshCopies(screens, this.screensCopy(), this.editedScreens));
        this.selectScreen(keptSelection(this.screensCopy(), this.selectedScreenId()));
      });
    });
    effect(() => {
      const themes = this.themes();
      untracked(() => {
        this.themesCopy.set(themes.map((theme) => structuredClone(theme)));
        const kept = keptSelection(this.themesCopy(), this.selectedThemeId());
        this.selectedThemeId.set(kept);
        if (kept !== undefined) this.themeChanged.emit(kept);
      });
    });
  }

  protected selectScreen(id: string | undefined): void {
    this.selectedScreenId.set(id);
    const screen = this.screensCopy().find((candidate) => candidate._id === id);
    if (screen) this.grid.set(gridFor(this.grid(), screen.gridConfig));
  }

  protected selectResolution(name: string): void {
    this.resolution.set(RESOLUTIONS.find((resolution) => resolution.name === name) ?? DEFAULT_RESOLUTION);
  }

  protected selectTheme(id: string): void {
    this.selectedThemeId.set(id);
    this.themeChanged.emit(id);
  }

  protected addWidget(definition: WidgetDefinition): void {
    this.addMenuOpen.set(false);
    this.change((screen) => screen.widgets.push(newWidget(definition, drawUrlSafeId(7))));
  }

  protected removeWidget(widget: DisplayWidget): void {
    this.change((screen) => (screen.widgets = screen.widgets.filter((candidate) => candidate._id !== widget._id)));
  }

  protected onWidgetPlaced(widgetId: string, cell: WidgetCell): void {
    const screen = this.selectedScreen();
    if (screen && placeWidget(screen, widgetId, cell)) this.noteChange(screen);
  }

  protected openSettings(widget: DisplayWidget): void {
    const definition = this.definitionMap[widget.type];
    if (!definition) return;
    const ref = this.dialog.open<WidgetOptionValues, WidgetSettingsDialogData>(WidgetSettingsDialogComponent, {
      data: { definition, widget },
      minWidth: 400,
      injector: this.injector,
    });
    ref.closed.subscribe((options) => {
      if (!options) return;
      this.change((screen) => {
        const target = screen.widgets.find((candidate) => candidate._id === widget._id);
        if (target) target.options = { ...options };
      });
    });
  }

  protected setFontSize(size: number): void {
    if (Number.isFinite(size) && size >= 1) this.change((screen) => (screen.fontSize = size));
  }

  protected editTheme(): void {
    const theme = this.selectedTheme();
    if (!theme) return;
    this.dialog.open<ThemeModalResult, DisplayTheme>(ThemeModalComponent, { data: theme }).closed.subscribe((result) => {
      if (result === 'reset') this.confirmReset(theme._id);
      else if (result) {
        this.themesCopy.update((themes) => themes.map((candidate) => (candidate._id === theme._id ? { ...candidate, colors: result.colors } : candidate)));
        this.emitSave('theme');
      }
    });
  }

  protected openMediaLibrary(): void {
    openMediaLibrary(this.dialog, this.injector);
  }

  protected save(): void {
    this.emitSave('screen');
  }

  private confirmReset(themeId: string): void {
    this.dialog.open<boolean>(ConfirmDialogComponent).closed.subscribe((yes) => yes && this.resetTheme.emit(themeId));
  }

  private emitSave(source: ScreenSavedEvent['source']): void {
    const screenId = this.selectedScreenId();
    const themeId = this.selectedThemeId();
    if (screenId === undefined || themeId === undefined) return;
    if (source === 'screen') this.editedScreens.delete(screenId);
    this.saveScreens.emit({
      source,
      screens: structuredClone(this.screensCopy()),
      currentScreenId: screenId,
      themes: structuredClone(this.themesCopy()),
      currentThemeId: themeId,
    });
  }

  private change(edit: (screen: DisplayScreen) => void): void {
    const screen = this.selectedScreen();
    if (!screen) return;
    edit(screen);
    this.noteChange(screen);
  }

  private noteChange(screen: DisplayScreen): void {
    this.editedScreens.add(screen._id);
    this.revision.update((value) => value + 1);
  }
}
