import type { DisplayGridConfig, DisplayScreen, DisplayTheme, DisplayWidget } from '../../config/display/qor-display-config';
import type { WidgetDefinition } from '../widgets/widget-definition';

export interface EditorResolution {
  name: string;
  width: number;
  height: number;
}

export const RESOLUTIONS: readonly EditorResolution[] = [
  { name: '4K', width: 3840, height: 2160 },
  { name: '1080p', width: 1920, height: 1080 },
  { name: '720p', width: 1280, height: 720 },
];
export const DEFAULT_RESOLUTION = RESOLUTIONS[1];

export const DEFAULT_GRID: DisplayGridConfig = { minCols: 24, maxCols: 24, minRows: 14, maxRows: 14 };

/** What a save hands out: the working copies and which screen and theme it is about. */
export interface ScreenSavedEvent {
  source: 'screen' | 'theme';
  screens: DisplayScreen[];
  currentScreenId: string;
  themes: DisplayTheme[];
  currentThemeId: string;
}

/** A new widget of the definition's type: one cell in the top-left corner with every option's default. */
export function newWidget(definition: WidgetDefinition, id: string): DisplayWidget {
  const options = Object.fromEntries((definition.options ?? []).map((option) => [option.property, option.default]));
  return { _id: id, type: definition.id, x: 0, y: 0, cols: 1, rows: 1, options };
}

/** Writes where the grid put a widget after a drag or resize into the screen; false when nothing moved. */
export function placeWidget(screen: DisplayScreen, widgetId: string, cell: Pick<DisplayWidget, 'x' | 'y' | 'cols' | 'rows'>): boolean {
  const widget = screen.widgets.find((candidate) => candidate._id === widgetId);
  const keys = ['x', 'y', 'cols', 'rows'] as const;
  if (!widget || keys.every((key) => widget[key] === cell[key])) return false;
  for (const key of keys) widget[key] = cell[key];
  return true;
}

/** The grid of a selected screen: its own values, the previous ones where it has none. */
export function gridFor(previous: DisplayGridConfig, grid: Partial<DisplayGridConfig> | undefined): DisplayGridConfig {
  const keys = ['minCols', 'maxCols', 'minRows', 'maxRows'] as const;
  return Object.fromEntries(keys.map((key) => [key, typeof grid?.[key] === 'number' ? grid[key] : previous[key]])) as unknown as DisplayGridConfig;
}

/**
 * New working copies from arriving input: an item edited and not yet saved keeps its copy (else the arrival of
 * another window's save would throw the edits away); every other item is copied afresh.
 */
export function freshCopies<T extends { _id: string }>(incoming: readonly T[], current: readonly T[], edited: ReadonlySet<string>): T[] {
  return incoming.map((item) => (edited.has(item._id) ? current.find((copy) => copy._id === item._id) : undefined) ?? structuredClone(item));
}

/** The id that stays selected when the list changes: the same one if still there, else the first. */
export function keptSelection(items: readonly { _id: string }[], selectedId: string | undefined): string | undefined {
  return items.some((item) => item._id === selectedId) ? selectedId : items[0]?._id;
}
