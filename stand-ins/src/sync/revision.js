// Revisions "<counter>-<64 hex digits>": a higher counter is newer; equal counters are ordered by the digits.
export const REVISION = /^([0-9]{1,15})-[0-9a-f]{64}$/;

export function compareRevisions(a, b) {
  const counterA = Number(REVISION.exec(a)[1]);
  const counterB = Number(REVISION.exec(b)[1]);
  if (counterA !== counterB) return counterA < counterB ? -1 : 1;
  return a === b ? 0 : a < b ? -1 : 1;
}
