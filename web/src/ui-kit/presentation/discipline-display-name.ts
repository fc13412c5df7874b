import type { Discipline } from '../../engine';

/** "[short] name", "[short]" without a name, the name without a short name; the empty text without a discipline. */
export function disciplineDisplayName(discipline: Pick<Discipline, 'name' | 'shortName'> | null | undefined): string {
  if (!discipline) return '';
  const { name, shortName } = discipline;
  if (shortName && name) return `[${shortName}] ${name}`;
  if (shortName) return `[${shortName}]`;
  return name ?? '';
}
