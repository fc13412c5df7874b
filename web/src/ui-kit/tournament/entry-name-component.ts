import { InjectionToken, Type } from '@angular/core';

import type { DisciplineId, EntryId, EntrySlot, Match } from '../../engine';

export type EntryNameAlign = 'left' | 'center' | 'right';

/** One entry, or the players of a team drawn for one match. */
export type EntryNameId = EntryId | readonly EntrySlot[];

/** The inputs `qor-entry-name-placeholder` hands to the bound component, each under the same name. */
// A type, not an interface: the component outlet takes it as a record of inputs.
export type EntryNameInputs = {
  entryId: EntryNameId;
  vertical: boolean;
  align: EntryNameAlign;
  entryFeeEnabled: boolean;
  disciplineId: DisciplineId | undefined;
  match: Match | undefined;
};

/**
 * The component that prints an entry's name in this window: the main window and a display window bind their own.
 * It declares every input of `EntryNameInputs`.
 */
export const EntryNameComponent = new InjectionToken<Type<unknown>>('EntryNameComponent');
