import type { DisplayTheme } from '../../config/display/qor-display-config';

/** A colour as every display accepts it: "#" and 3 or 6 hexadecimal digits. */
export const COLOUR_PATTERN = /^#([0-9a-f]{3}|[0-9a-f]{6})$/i;

/** The shipped theme an edited one is measured against: same id, else same name, else the first. */
export function baseTheme(shipped: readonly DisplayTheme[], edited: DisplayTheme): DisplayTheme | undefined {
  return shipped.find((theme) => theme._id === edited._id) ?? shipped.find((theme) => theme.name === edited.name) ?? shipped[0];
}

/** The fields of the dialog: every colour key of the base, starting with the edited theme's value. */
export function colourFields(base: DisplayTheme, edited: DisplayTheme): Record<string, string> {
  const own = edited.colors as unknown as Record<string, string | undefined>;
  return Object.fromEntries(Object.entries(base.colors).map(([key, value]) => [key, own[key] ?? String(value)]));
}

/** The keys whose value fails the pattern; an empty field is left out of the result instead. */
export function badColours(fields: Readonly<Record<string, string>>): string[] {
  return Object.entries(fields)
    .filter(([, value]) => value !== '' && !COLOUR_PATTERN.test(value))
    .map(([key]) => key);
}

/** The edited theme with every non-empty field as its colours. */
export function withColours(edited: DisplayTheme, fields: Readonly<Record<string, string>>): DisplayTheme {
  const colors = Object.fromEntries(Object.entries(fields).filter(([, value]) => value !== ''));
  return { ...edited, colors: colors as unknown as DisplayTheme['colors'] };
}
