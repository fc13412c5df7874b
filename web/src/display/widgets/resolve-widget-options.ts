import type { DisplayWidget } from '../../config/display/qor-display-config';
import {
  GLOBAL_CONTROL_GROUP,
  SCREEN_CONTROL_GROUP,
  type WidgetControlValues,
  type WidgetDefinition,
  type WidgetOptionDefinition,
} from './widget-definition';

/**
 * A copy of the widget holding exactly the definition's options. Global and screen-wide options come from their
 * control group or the default, never from the widget's stored value: they belong to the remote control.
 */
export function resolveWidgetOptions(
  definition: WidgetDefinition,
  widget: DisplayWidget,
  controlValues: WidgetControlValues | undefined,
): DisplayWidget {
  const options: Record<string, unknown> = {};
  for (const option of definition.options ?? []) {
    const group = controlGroupOf(option, widget._id);
    const stored = option.global || option.screenWide ? undefined : widget.options?.[option.property];
    const value = controlValues?.[group]?.[option.property] ?? stored ?? option.default;
    options[option.property] = converted(option, value);
  }
  return { ...widget, options };
}

/** The value of one group's control, else the fallback, else the option's default. */
export function readControlValue(
  controlValues: WidgetControlValues | undefined,
  groupKey: string,
  property: string,
  definition: WidgetDefinition,
  fallback?: unknown,
): unknown {
  const option = definition.options?.find((candidate) => candidate.property === property);
  const value = controlValues?.[groupKey]?.[property] ?? fallback ?? option?.default;
  return option ? converted(option, value) : value;
}

function controlGroupOf(option: WidgetOptionDefinition, widgetId: string): string {
  if (option.global) return GLOBAL_CONTROL_GROUP;
  if (option.screenWide) return SCREEN_CONTROL_GROUP;
  return widgetId;
}

// Numbers arrive as text from form fields and hand-edited files; what is no number gives the default.
function converted(option: WidgetOptionDefinition, value: unknown): unknown {
  if (option.type !== 'number' && option.type !== 'fontSize') return value;
  const number = typeof value === 'string' && value.trim() === '' ? Number.NaN : Number(value);
  return Number.isFinite(number) ? number : option.default;
}
