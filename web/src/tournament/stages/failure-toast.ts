import type { Logger } from '../../engine/logging/logger';
import type { ToastService } from '../../ui-kit/toasts/toast.service';

/** Where a failure is also logged, and as what. */
export interface FailureLog {
  readonly log: Logger;
  readonly message: string;
}

/** Runs an operation of the page; a failure shows its translated error instead of only reaching the log. */
export async function withFailureToast(toasts: ToastService, operation: () => Promise<unknown>, logAs?: FailureLog): Promise<void> {
  try {
    await operation();
  } catch (error) {
    logAs?.log.error(logAs.message, error);
    toasts.errToast(error instanceof Error ? error.message : String(error));
  }
}
