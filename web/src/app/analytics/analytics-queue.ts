/** One command of the tag's queue: its name, then its values. */
export type AnalyticsCommand = [name: string, ...values: (string | number)[]];

interface WindowWithQueue {
  _paq?: AnalyticsCommand[];
}

/** The global command queue `_paq` the tag script takes over, created when missing. */
export function analyticsQueue(window: Window): AnalyticsCommand[] {
  const global = window as unknown as WindowWithQueue;
  global._paq ??= [];
  return global._paq;
}
