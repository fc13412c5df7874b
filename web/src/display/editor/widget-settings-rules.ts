import type { DisplayWidget } from '../../config/display/qor-display-config';
import type { WidgetDefinition } from '../widgets/widget-definition';

export type WidgetOptionValues = Record<string, unknown>;

/** Each field starts with the widget's stored value, else the option's default. */
export function startValues(definition: WidgetDefinition, widget: DisplayWidget): WidgetOptionValues {
  return Object.fromEntries(
    (definition.options ?? []).map((option) => {
      const stored = widget.options[option.property];
      const value = stored !== undefined ? stored : option.default;
      return [option.property, option.type === 'checkbox' ? value === true || value === 'true' : value];
    }),
  );
}

const isEmpty = (value: unknown) => value === undefined || value === null || (typeof value === 'string' && value.trim() === '') || Number.isNaN(value);

/** The required options left empty: while there are any, the dialog does not save. */
export function missingRequired(definition: WidgetDefinition, values: WidgetOptionValues): string[] {
  return (definition.options ?? []).filter((option) => option.required && isEmpty(values[option.property])).map((option) => option.property);
}
