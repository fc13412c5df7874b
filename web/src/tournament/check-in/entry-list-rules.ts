import type { BucketAssignment } from '../../engine';

/** The tags shown at once: all when at most one more than `maxVisible`, else `maxVisible` and the hidden count. */
export function visibleTags<T>(tags: readonly T[], maxVisible: number): { shown: T[]; hidden: number } {
  if (tags.length <= maxVisible + 1) return { shown: [...tags], hidden: 0 };
  return { shown: tags.slice(0, maxVisible), hidden: tags.length - maxVisible };
}

/** "<limit> + <overflow>" for a discipline over its limit, else "<count> + 0". */
export function waitingListCounter(count: number, limit: number | undefined): string {
  return limit !== undefined && count > limit ? `${limit} + ${count - limit}` : `${count} + 0`;
}

/** The entry's whole bucket list with one category set anew, or left out for not set; the others stay. */
export function withBucket(list: readonly BucketAssignment[] | undefined, categoryId: string, bucketId: string | undefined): BucketAssignment[] {
  const current = list ?? [];
  if (bucketId === undefined) return current.filter((assignment) => assignment.categoryId !== categoryId);
  const chosen = { categoryId, bucketId };
  const at = current.findIndex((assignment) => assignment.categoryId === categoryId);
  return at === -1 ? [...current, chosen] : current.map((assignment, index) => (index === at ? chosen : assignment));
}

/** The shown (newest-first) ids after a drop, and the order to save: oldest first. */
export function droppedOrder(shown: readonly string[], from: number, to: number): { shown: string[]; saved: string[] } {
  const next = [...shown];
  const [moved] = next.splice(from, 1);
  next.splice(to, 0, moved);
  return { shown: next, saved: [...next].reverse() };
}
