import { Injectable } from '@angular/core';

import { GLOBAL_CONTROL_GROUP, type WidgetControlValues } from '../widgets/widget-definition';

const KEY_PREFIX = 'qor-widget-options-';
const GLOBAL_KEY = `${KEY_PREFIX}global`;

/** The displays page's remote-control values, kept in local storage so that they outlive the program. */
@Injectable({ providedIn: 'root' })
export class WidgetOptionsStore {
  saveWidgetOptions(screenId: string, controlValues: WidgetControlValues): void {
    const { [GLOBAL_CONTROL_GROUP]: global, ...screenGroups } = controlValues;
    if (global) localStorage.setItem(GLOBAL_KEY, JSON.stringify(global));
    localStorage.setItem(KEY_PREFIX + screenId, JSON.stringify(screenGroups));
  }

  getGlobalWidgetOptions(): Record<string, unknown> | undefined {
    return readObject(GLOBAL_KEY);
  }

  getScreenSpecificWidgetOptions(screenId: string): WidgetControlValues {
    return (readObject(KEY_PREFIX + screenId) as WidgetControlValues | undefined) ?? {};
  }
}

// Hand-edited or older storage that is no object counts as nothing stored.
function readObject(key: string): Record<string, unknown> | undefined {
  try {
    const value: unknown = JSON.parse(localStorage.getItem(key) ?? 'null');
    return typeof value === 'object' && value !== null && !Array.isArray(value)
      ? (value as Record<string, unknown>)
      : undefined;
  } catch {
    return undefined;
  }
}
