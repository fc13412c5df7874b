/** An error with the name the pool client gives its failures, for outcomes the pool client reports otherwise. */
export function poolError(name: string, message: string): Error {
  const error = new Error(message);
  error.name = name;
  return error;
}

/** The pool's error name (the pool client sets `name` and `code` alike), or "". */
export function poolErrorName(error: unknown): string {
  if (typeof error !== 'object' || error === null) {
    return '';
  }
  const { name, code } = error as { name?: unknown; code?: unknown };
  return typeof code === 'string' && code !== '' ? code : typeof name === 'string' ? name : '';
}

export function poolErrorMessage(error: unknown): string {
  if (error instanceof Error) {
    return error.message;
  }
  const message = (error as { message?: unknown } | null)?.message;
  return typeof message === 'string' ? message : String(error);
}

/**
 * Whether a pool call failed without an answer of the pool: the request itself failed, or the service worker answered
 * in its place ("Gateway Timeout", without the pool's error type, which the pool client then fails to read).
 */
export function poolUnreachable(error: unknown): boolean {
  return poolErrorName(error) === 'NetworkError' || error instanceof TypeError;
}
