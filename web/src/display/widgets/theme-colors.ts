import type { DisplayThemeColorKey } from '../../config/display/qor-display-config';

/** The theme's colour under `key`, as the display window sets it on the document. */
export function themeColor(key: DisplayThemeColorKey): string {
  return `var(--color-external-${key.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`)})`;
}

const SELECTABLE: Record<string, DisplayThemeColorKey> = {
  default: 'text',
  text: 'text',
  primary: 'primary',
  secondary: 'secondary',
};

/** A widget's colour choice ("default", "text", "primary", "secondary"); anything else is the text colour. */
export function selectableColor(choice: unknown): string {
  return themeColor(SELECTABLE[String(choice)] ?? 'text');
}
