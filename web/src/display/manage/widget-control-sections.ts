import type { DisplayScreen } from '../../config/display/qor-display-config';
import { readControlValue } from '../widgets/resolve-widget-options';
import {
  GLOBAL_CONTROL_GROUP,
  SCREEN_CONTROL_GROUP,
  type WidgetControlValues,
  type WidgetDefinition,
  type WidgetOptionDefinition,
} from '../widgets/widget-definition';

/** One remote control: the option it sets, in which group, and its value now. */
export interface WidgetControl {
  /** Unique on the page: the group, "-" and the property. */
  name: string;
  group: string;
  option: WidgetOptionDefinition;
  value: unknown;
}

export interface WidgetControlSection {
  /** Translation key. */
  headline: string;
  controls: WidgetControl[];
}

type Lookup = (type: string) => WidgetDefinition | undefined;

/**
 * The remote controls of a screen: the global ones, the screen-wide ones, then one section per widget with controls
 * of its own. Where several widgets share a global or screen-wide property, the first in screen order decides.
 */
export function widgetControlSections(
  screen: DisplayScreen,
  values: WidgetControlValues,
  definitionOf: Lookup,
): WidgetControlSection[] {
  const shared = (group: string, wanted: (option: WidgetOptionDefinition) => boolean): WidgetControl[] => {
    const controls = new Map<string, WidgetControl>();
    for (const widget of screen.widgets) {
      const definition = definitionOf(widget.type);
      for (const option of definition?.options ?? []) {
        if (!option.remoteControl || !wanted(option) || controls.has(option.property)) continue;
        const value = readControlValue(values, group, option.property, definition!);
        controls.set(option.property, { name: `${group}-${option.property}`, group, option, value });
      }
    }
    return [...controls.values()];
  };
  const sections: WidgetControlSection[] = [
    { headline: 'DISPLAY-GLOBAL_CONTROLS', controls: shared(GLOBAL_CONTROL_GROUP, (option) => option.global === true) },
    {
      headline: 'DISPLAY-SCREEN_WIDE_CONTROLS',
      controls: shared(SCREEN_CONTROL_GROUP, (option) => option.screenWide === true && !option.global),
    },
  ];
  for (const widget of screen.widgets) {
    const definition = definitionOf(widget.type);
    if (!definition) continue;
    const controls = (definition.options ?? [])
      .filter((option) => option.remoteControl && !option.screenWide && !option.global)
      .map((option) => ({
        name: `${widget._id}-${option.property}`,
        group: widget._id,
        option,
        value: readControlValue(values, widget._id, option.property, definition, widget.options?.[option.property]),
      }));
    sections.push({ headline: `DISPLAY-WIDGET-${widget.type}`, controls });
  }
  return sections.filter((section) => section.controls.length > 0);
}

/** The control values after one control changed: every group with controls, each holding all its controls. */
export function controlValuesAfter(sections: readonly WidgetControlSection[], changed: WidgetControl, value: unknown): WidgetControlValues {
  const values: WidgetControlValues = {};
  for (const control of sections.flatMap((section) => section.controls)) {
    const group = (values[control.group] ??= {});
    group[control.option.property] = control.name === changed.name ? value : control.value;
  }
  return values;
}
