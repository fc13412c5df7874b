import type { TournamentManager, TournamentReader } from '../../engine';
import { EditSaveInput, editSaveSteps } from './edit-entry-rows';

/** Writes the edited players, step by step in order; nothing is written when a discipline is gone. */
export async function saveEntryEdit(manager: TournamentManager, reader: TournamentReader, input: EditSaveInput): Promise<void> {
  for (const step of editSaveSteps(input, reader)) {
    if (step.kind === 'replace-pre-registration') {
      await manager.replacePreRegistration(step.entryId, step.entries, step.disciplineId);
    } else {
      await manager.replaceEntryInDiscipline(step.disciplineId, step.oldEntryId, step.newEntry);
    }
  }
}
