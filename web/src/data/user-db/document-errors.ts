import { isJsonRecord } from '../json-record';

function statusOf(error: unknown): unknown {
  return isJsonRecord(error) || error instanceof Error ? (error as { status?: unknown }).status : undefined;
}

/** The document (or database) does not exist. */
export function isNotFound(error: unknown): boolean {
  return statusOf(error) === 404;
}

/** The write named a revision that is no longer the current one. */
export function isWriteConflict(error: unknown): boolean {
  return statusOf(error) === 409;
}
