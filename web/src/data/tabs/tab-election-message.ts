export type TabElectionMessageType = 'election' | 'vote' | 'heartbeat' | 'keepalive' | 'main_closed';

/** The only message on the tab channel. */
export interface TabElectionMessage {
  type: TabElectionMessageType;
  /** The sender's tab id. */
  id: number;
}

const MESSAGE_TYPES = new Set<unknown>(['election', 'vote', 'heartbeat', 'keepalive', 'main_closed']);

export function isTabElectionMessage(value: unknown): value is TabElectionMessage {
  if (typeof value !== 'object' || value === null) return false;
  const { type, id } = value as Record<string, unknown>;
  return MESSAGE_TYPES.has(type) && Number.isSafeInteger(id) && (id as number) > 0;
}
