import { NgComponentOutlet } from '@angular/common';
import { ChangeDetectionStrategy, Component, computed, effect, inject, input, output, reflectComponentType } from '@angular/core';
import { Gridster, type GridsterConfig, GridsterItem, type GridsterItemConfig } from 'angular-gridster2';

import type {
  DisplayAttachment,
  DisplayGeneralConfig,
  DisplayScreen,
  DisplayTheme,
  DisplayWidget,
} from '../../config/display/qor-display-config';
import { IconButtonComponent } from '../../ui-kit/buttons/icon-button.component';
import type { WidgetControlValues, WidgetDefinition } from '../widgets/widget-definition';
import { WIDGET_COMPONENTS } from '../widgets/widget-components';
import { WidgetNoticeComponent } from '../widgets/notice/widget-notice.component';
import { DisplayThemeService } from './display-theme.service';

const DEFAULT_COLS = 24;
const DEFAULT_ROWS = 14;
const CELL_MARGIN = 24;

export type WidgetCell = Pick<DisplayWidget, 'x' | 'y' | 'cols' | 'rows'>;

interface PlacedWidget {
  item: GridsterItemConfig;
  widget: DisplayWidget;
  component: unknown;
  inputs: Record<string, unknown>;
}

/** One screen drawn on its grid with the given theme, images and control values; in edit mode, each widget can go. */
@Component({
  selector: 'display-app-screen-view',
  imports: [Gridster, GridsterItem, IconButtonComponent, NgComponentOutlet, WidgetNoticeComponent],
  template: `
    <div class="screen" [style.font-size.px]="screenConfig()?.fontSize" (dblclick)="onDoubleClick.emit($event)">
      @if (background(); as background) {
        <div class="background">
          <ng-container *ngComponentOutlet="background.component; inputs: background.inputs" />
        </div>
      }
      <gridster [options]="options()">
        @for (placed of placed(); track placed.widget._id) {
          <gridster-item
            [item]="placed.item"
            [attr.data-widget-type]="placed.widget.type"
            [attr.data-widget-id]="placed.widget._id"
            (itemChange)="widgetPlaced.emit({ widgetId: placed.widget._id, cell: cellOf($event.item) })"
          >
            @if (editMode()) {
              <div class="actions">
                @if (definitionMap()?.[placed.widget.type]?.options?.length) {
                  <qor-icon-button icon="settings" size="small" (click)="$event.stopPropagation(); settingsClicked.emit(placed.widget)" />
                }
                <qor-icon-button icon="delete" size="small" (click)="$event.stopPropagation(); removeWidgetClicked.emit(placed.widget)" />
              </div>
            }
            @if (placed.component) {
              <ng-container *ngComponentOutlet="$any(placed.component); inputs: placed.inputs" />
            } @else {
              <display-app-widget-notice [type]="placed.widget.type" />
            }
          </gridster-item>
        }
      </gridster>
    </div>
  `,
  styles: `
    :host {
      display: block;
      width: 100%;
      height: 100%;
    }
    .screen {
      position: relative;
      width: 100%;
      height: 100%;
      overflow: hidden;
      background: var(--color-external-background);
      color: var(--color-external-text);
    }
    .background {
      position: absolute;
      inset: 0;
    }
    gridster {
      width: 100%;
      height: 100%;
      background: transparent;
    }
    gridster-item {
      background: transparent;
      color: inherit;
      overflow: hidden;
    }
    .actions {
      position: absolute;
      top: 0;
      right: 0;
      /* Above the grid's resize handles (2), so a one-cell widget's buttons can be clicked. */
      z-index: 3;
      display: flex;
      gap: 4px;
    }
  `,
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ScreenViewComponent {
  readonly theme = input<DisplayTheme>();
  readonly screenConfig = input<DisplayScreen>();
  readonly attachments = input<Readonly<Record<string, DisplayAttachment>>>({});
  readonly displayWidgetControlValues = input<WidgetControlValues>({});
  readonly scale = input(1);
  readonly editMode = input(false);
  readonly definitionMap = input<Readonly<Record<string, WidgetDefinition>>>();
  readonly generalConfig = input<DisplayGeneralConfig>({ resultPageUrl: '' });

  readonly removeWidgetClicked = output<DisplayWidget>();
  readonly settingsClicked = output<DisplayWidget>();
  readonly onDoubleClick = output<MouseEvent>();
  /** A widget dragged or resized in edit mode: where the grid now has it. */
  readonly widgetPlaced = output<{ widgetId: string; cell: WidgetCell }>();

  protected readonly options = computed((): GridsterConfig => {
    const grid = this.screenConfig()?.gridConfig;
    const edit = this.editMode();
    return {
      gridType: 'fit',
      minCols: grid?.minCols ?? DEFAULT_COLS,
      maxCols: grid?.maxCols ?? DEFAULT_COLS,
      minRows: grid?.minRows ?? DEFAULT_ROWS,
      maxRows: grid?.maxRows ?? DEFAULT_ROWS,
      margin: CELL_MARGIN,
      outerMargin: false,
      defaultLayerIndex: 1,
      maxLayerIndex: 3,
      allowMultiLayer: true,
      mobileBreakpoint: 0,
      scale: this.scale(),
      displayGrid: edit ? 'onDrag&Resize' : 'none',
      draggable: { enabled: edit },
      resizable: { enabled: edit },
    };
  });

  protected readonly placed = computed(() =>
    (this.screenConfig()?.widgets ?? []).map((widget): PlacedWidget => {
      const component = WIDGET_COMPONENTS[widget.type];
      return {
        item: { x: widget.x, y: widget.y, cols: widget.cols, rows: widget.rows, layerIndex: widget.layerIndex ?? 1 },
        widget,
        component,
        inputs: component ? this.inputsFor(component, widget) : {},
      };
    }),
  );

  protected readonly background = computed(() => {
    const image = this.screenConfig()?.backgroundImage;
    const component = WIDGET_COMPONENTS['image'];
    if (!image || !component) return undefined;
    const widget: DisplayWidget = { _id: 'background', type: 'image', x: 0, y: 0, cols: 1, rows: 1, options: { ...image } };
    return { component, inputs: this.inputsFor(component, widget) };
  });

  constructor() {
    const colours = inject(DisplayThemeService);
    effect(() => {
      const theme = this.theme();
      if (theme) colours.applyTheme(theme.colors);
    });
  }

  protected cellOf(item: GridsterItemConfig): WidgetCell {
    return { x: item.x, y: item.y, cols: item.cols, rows: item.rows };
  }

  // Each component gets the inputs it declares: the outlet refuses any other.
  private inputsFor(component: Parameters<typeof reflectComponentType>[0], widget: DisplayWidget): Record<string, unknown> {
    const offered: Record<string, unknown> = {
      config: widget,
      displayWidgetControlValues: this.displayWidgetControlValues(),
      theme: this.theme(),
      attachments: this.attachments(),
      scale: this.scale(),
      screenConfig: this.screenConfig(),
      generalConfig: this.generalConfig(),
    };
    const declared = reflectComponentType(component)?.inputs.map((declaredInput) => declaredInput.templateName) ?? [];
    return Object.fromEntries(declared.filter((name) => name in offered).map((name) => [name, offered[name]]));
  }
}
