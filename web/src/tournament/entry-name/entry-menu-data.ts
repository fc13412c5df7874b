import type { DisciplineId, EntryAssignment, EntryId, Match } from '../../engine';

/** What an entry's menu is opened with. */
export interface EntryMenuData {
  entryId: EntryId;
  match: Match | undefined;
  /** The first discipline in view, or none. */
  disciplineId: DisciplineId | undefined;
  numReannouncements: number;
  entryFeeEnabled: boolean;
  removed: boolean;
  assignments: EntryAssignment[];
  /** Opened on the check-in page or among the pre-registrations. */
  checkInMode: boolean;
  preRegistration: boolean;
}
