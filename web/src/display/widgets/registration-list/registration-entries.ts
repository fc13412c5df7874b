import { combineLatest, map, Observable } from 'rxjs';

import type { Discipline, DisciplineId, Entry, EntryId, TournamentId } from '../../../engine';
import { colorClassOf } from '../../../ui-kit/presentation/entry-name.component';
import type { TournamentProvider } from '../../../ui-kit/tournament/tournament-provider';

/** One registered entry as the list prints it. */
export interface RegisteredEntry {
  id: EntryId;
  name: string;
  /** The highlight class of a public colour, or the empty text. */
  colorClass: string;
}

/** A discipline's registered entries, in the order they were added. */
export interface DisciplineRegistrations {
  disciplineId: DisciplineId;
  name: string;
  entries: RegisteredEntry[];
}

/** Every discipline's entries by name and colour; again when an entry, an assignment or a discipline changes. */
export function registrationsByDiscipline(
  provider: TournamentProvider,
  tournamentId: TournamentId,
): Observable<DisciplineRegistrations[]> {
  const { streams, reader } = provider;
  return combineLatest([
    streams.entriesGroupedByDisciplines(tournamentId),
    streams.allEntriesForTournament(),
    streams.disciplines(tournamentId),
  ]).pipe(
    map(([grouped, entries, disciplines]) => {
      const byId = new Map(entries.map((entry) => [entry._id, entry]));
      return grouped.map(({ disciplineId, entryIds }) => ({
        disciplineId,
        name: nameOf(disciplines, disciplineId),
        entries: entryIds.flatMap((id) => {
          const entry = byId.get(id);
          return entry ? [registered(reader, entry)] : [];
        }),
      }));
    }),
  );
}

function registered(reader: TournamentProvider['reader'], entry: Entry): RegisteredEntry {
  return { id: entry._id, name: reader.convertEntryToSimple(entry).name, colorClass: colorClassOf(entry) ?? '' };
}

function nameOf(disciplines: readonly Discipline[], id: DisciplineId): string {
  return disciplines.find((discipline) => discipline._id === id)?.name ?? '';
}
