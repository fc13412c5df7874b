import { requireProperties } from '../missing-properties-error';
import { InvalidConfigValueError } from './invalid-config-value-error';
import { QorDisplayConfig } from './qor-display-config';

const REQUIRED_PROPERTIES = ['_id', 'screens', 'themes', '_attachments'] as const;

const HEX_COLOR = /^#(?:[0-9a-f]{3}|[0-9a-f]{6})$/i;

/**
 * True for a usable display configuration. A missing key throws a `MissingPropertiesError`; a present value of the
 * wrong kind an `InvalidConfigValueError`, and both refuse the document alike.
 */
export function validateDisplayConfig(document: unknown): document is QorDisplayConfig {
  const checked = requireProperties<Record<string, unknown>>(document, REQUIRED_PROPERTIES);
  // These values become the layout and the CSS of the display windows, so a wrong one is refused too.
  const badValue = findBadValue(checked);
  if (badValue !== undefined) {
    throw new InvalidConfigValueError(badValue);
  }
  return true;
}

function findBadValue(document: Record<string, unknown>): string | undefined {
  const { screens, themes, _attachments: attachments } = document;
  if (!Array.isArray(screens)) {
    return 'screens';
  }
  if (!Array.isArray(themes)) {
    return 'themes';
  }
  if (!isObject(attachments)) {
    return '_attachments';
  }
  return firstDefined(screens, badScreenValue) ?? firstDefined(themes, badThemeValue);
}

function badScreenValue(screen: unknown, index: number): string | undefined {
  const path = `screens[${index}]`;
  if (!isObject(screen)) {
    return path;
  }
  return Array.isArray(screen['widgets']) ? undefined : `${path}.widgets`;
}

function badThemeValue(theme: unknown, index: number): string | undefined {
  const path = `themes[${index}]`;
  if (!isObject(theme)) {
    return path;
  }
  const colors = theme['colors'];
  if (colors === undefined) {
    return undefined;
  }
  if (!isObject(colors)) {
    return `${path}.colors`;
  }
  const badKey = Object.keys(colors).find((key) => !isHexColor(colors[key]));
  return badKey === undefined ? undefined : `${path}.colors.${badKey}`;
}

function isHexColor(value: unknown): boolean {
  return typeof value === 'string' && HEX_COLOR.test(value);
}

function firstDefined<T>(
  items: readonly T[],
  check: (item: T, index: number) => string | undefined,
): string | undefined {
  for (const [index, item] of items.entries()) {
    const found = check(item, index);
    if (found !== undefined) {
      return found;
    }
  }
  return undefined;
}

function isObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}
