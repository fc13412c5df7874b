/** A list of (id, record) pairs kept in session storage; unreadable storage counts as none. */
export function readSessionPairs<T>(key: string): [string, T][] | undefined {
  try {
    const value: unknown = JSON.parse(sessionStorage.getItem(key) ?? 'null');
    return Array.isArray(value) ? (value as [string, T][]) : undefined;
  } catch {
    return undefined;
  }
}

export function writeSessionPairs<T>(key: string, records: ReadonlyMap<string, T>): void {
  sessionStorage.setItem(key, JSON.stringify([...records.entries()]));
}
