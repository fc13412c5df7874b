/** Whom the sync socket connects as. */
export interface SyncIdentity {
  userId: string;
  /** While an administrator acts for another user: the id of that user. */
  userIdOverride?: string;
}

export function isSameIdentity(a: SyncIdentity | undefined, b: SyncIdentity | undefined): boolean {
  return a?.userId === b?.userId && a?.userIdOverride === b?.userIdOverride;
}
