import type { DisciplineId, Entry, EntryAssignment, EntryId } from '../../engine';
import type { NamedEntry } from '../../ui-kit/tournament/named-entry';

/** One printed name: a single entry's, or one member's of a team. */
export interface PrintedMemberName {
  text: string;
  /** The player whose payment the marker stands for. */
  playerId: EntryId | undefined;
  paused: boolean;
  removed: boolean;
  noPartner: boolean;
  /** "highlight-font-<colour>" and, glowing, "highlight-glow"; empty without a mark. */
  markClass: string;
}

/** One entry as `app-entry-name` draws it. */
export interface PrintedEntry {
  entry: Entry;
  team: boolean;
  /** The icon in front: removed wins over paused. */
  stateIcon: 'highlight_off' | 'pause_circle' | undefined;
  removed: boolean;
  names: PrintedMemberName[];
}

// A name never breaks inside, only between names.
const unbroken = (text: string) => text.replaceAll(' ', '\u00a0');

/** The mark class of a record: its colour, glowing when its glow flag is set. */
export function markClassOf(entry: Entry | null | undefined): string {
  if (!entry?.color) return '';
  return `highlight-font-${entry.color}${entry.colorGlow ? ' highlight-glow' : ''}`;
}

/** Whether an entry counts as removed: one of its assignments in a discipline in view is deactivated. */
export function isRemovedIn(entryId: EntryId, assignments: readonly EntryAssignment[], disciplines: readonly DisciplineId[]): boolean {
  return assignments.some(
    (assignment) => assignment.entryId === entryId && assignment.deactivated === true && disciplines.includes(assignment.disciplineId),
  );
}

/** The players whose payments count: a team's members, else the entry itself, in order over all entries. */
export function payingPlayerIds(entries: readonly NamedEntry[]): EntryId[] {
  return entries.flatMap((named): EntryId[] => {
    const entry = named.data;
    if (!entry) return [];
    if (entry.type !== 'team') return [entry._id];
    return (named.players ?? []).filter((member): member is Entry => member !== null).map((member) => member._id);
  });
}

/** What `app-entry-name` draws for live entries, their assignments and the disciplines in view. */
export function printedEntries(
  entries: readonly NamedEntry[],
  assignments: readonly EntryAssignment[],
  disciplines: readonly DisciplineId[],
): PrintedEntry[] {
  return entries.flatMap((named): PrintedEntry[] => {
    const entry = named.data;
    if (!entry) return [];
    const removed = isRemovedIn(entry._id, assignments, disciplines);
    const paused = entry.paused === true;
    const stateIcon = removed ? 'highlight_off' : paused ? 'pause_circle' : undefined;
    if (entry.type !== 'team') {
      const name: PrintedMemberName = {
        text: unbroken(named.names[0] || '??'),
        playerId: entry._id,
        paused,
        removed,
        noPartner: entry.type === 'pre-registration-no-partner',
        markClass: markClassOf(entry),
      };
      return [{ entry, team: false, stateIcon, removed, names: [name] }];
    }
    const teamMark = markClassOf(entry);
    const names = named.names.flatMap((text, place): PrintedMemberName[] => {
      const member = named.players?.[place] ?? null;
      if (text === '' && !member) return [];
      return [
        {
          text: unbroken(text),
          playerId: member?._id,
          paused: member?.paused === true,
          removed,
          noPartner: member?.type === 'pre-registration-no-partner',
          markClass: teamMark || markClassOf(member),
        },
      ];
    });
    return [{ entry, team: true, stateIcon, removed, names }];
  });
}
