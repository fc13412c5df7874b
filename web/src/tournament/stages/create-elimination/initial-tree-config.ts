import type { Discipline, Stage, TournamentReader } from '../../../engine';
import { modeConfig } from '../../../engine/helpers/mode-config';
import type { BeforeEliminationHook } from '../../setup/wizards/wizzard-definition';
import type { EliminationTreeConfig } from './elimination-trees-form';
import { poulesEliminationPreset, type PoulesTreeNames } from './tree-seeds';

/** The wizard's proposal, else the preset after poules, else none (one tree over every place). */
export function initialTreeConfig(
  reader: TournamentReader,
  hook: BeforeEliminationHook | undefined,
  discipline: Discipline,
  source: Stage,
  names: PoulesTreeNames,
): EliminationTreeConfig | undefined {
  // A proposal's trees are tree fields by name.
  if (hook) return hook(reader, discipline, source._id) as unknown as EliminationTreeConfig;
  if (!modeConfig(source.tournamentMode).pouleBracket) return undefined;
  const poules = reader.groupsByStage(source._id).length;
  const entries = reader.entryIdsByDisciplineAndStage(source.disciplineIds[0], source._id).length;
  return poulesEliminationPreset(poules, entries, names);
}
