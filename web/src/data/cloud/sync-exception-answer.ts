/** An acknowledgement that reports failure: `error.message` is the reason. */
export interface SyncExceptionAnswer {
  message: unknown;
  error: { message?: unknown };
}

/** The reason the cloud service gives when the tournament belongs to another user. */
export const WRONG_USER_REASON = 'QOR-WRONG-USER';
export const ACCESS_DENIED_REASON = 'Access denied';

/** Any object with both a `message` and an `error` member; every other acknowledgement counts as success. */
export function isSyncExceptionAnswer(answer: unknown): answer is SyncExceptionAnswer {
  return typeof answer === 'object' && answer !== null && 'message' in answer && 'error' in answer;
}

/** The reason of a failure answer, or undefined when it gives none as text. */
export function syncExceptionReason(answer: SyncExceptionAnswer): string | undefined {
  const { error } = answer;
  const reason = typeof error === 'object' && error !== null ? error.message : undefined;
  return typeof reason === 'string' ? reason : undefined;
}
