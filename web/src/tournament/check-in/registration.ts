import type { EntryAssignment } from '../../engine';

/** A check-in assignment or a pre-registration, as far as the lists show it. */
export type Registration = Pick<EntryAssignment, 'entryId' | 'playerIds' | 'disciplineId'>;

/** A removal from the lists: from one discipline, or (without one) from the whole tournament. */
export interface RegistrationRemoval {
  entryId: string;
  disciplineId?: string;
}
