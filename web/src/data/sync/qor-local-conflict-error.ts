/** The tournament's local log forks: it is skipped until it is opened and the conflict is resolved there. */
export class QorLocalConflictError extends Error {
  constructor() {
    super('Conflict detected, skipping tournament');
    this.name = 'QorLocalConflictError';
  }
}
