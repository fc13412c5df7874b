import { effect, Signal, signal, untracked } from '@angular/core';
import { Observable } from 'rxjs';

import { Logger } from '../../engine/logging/logger';

/**
 * The latest answer of a query that follows a key: subscribed again whenever the key changes, `initial` while
 * there is no key or no answer yet. The streams answer at once, so the value is there in the same check. A failing
 * query is logged and keeps its last answer. Call it in an injection context (a component's field).
 */
export function followQuery<K, T>(
  key: () => K | undefined,
  query: (key: K) => Observable<T>,
  initial: T,
  log: Logger,
): Signal<T> {
  const value = signal(initial);
  effect((onCleanup) => {
    const current = key();
    if (current === undefined) {
      value.set(initial);
      return;
    }
    const subscription = untracked(() => query(current)).subscribe({
      next: (answer) => value.set(answer),
      error: (error: unknown) => log.error('A query failed:', error),
    });
    onCleanup(() => subscription.unsubscribe());
  });
  return value.asReadonly();
}
