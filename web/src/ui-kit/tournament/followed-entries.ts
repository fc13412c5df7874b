import { type WritableSignal, signal } from '@angular/core';
import { type Observable, of, Subscription, switchMap } from 'rxjs';

import type { Entry, EntryAssignment, EntryId, TournamentId, TournamentStreams } from '../../engine';
import type { NamedEntry } from './named-entry';

/** One entry's live values, fed by the bulk streams. */
export interface FollowedEntry {
  entries: WritableSignal<NamedEntry[]>;
  assignments: WritableSignal<EntryAssignment[]>;
}

const BATCH = 64;

type Naming = (entry: Entry | null, members: readonly (Entry | null)[]) => NamedEntry;

/**
 * The names and assignments of many single entries from one stream of all records and one assignment stream per
 * few dozen ids, instead of two engine streams per entry: a list of thousands of rows opens with a handful of
 * subscriptions. A value is set only when its records change, so one change redraws only its rows.
 */
export class FollowedEntries {
  private readonly followed = new Map<EntryId, FollowedEntry & { texts: string; assignmentTexts: string }>();
  private readonly subscription = new Subscription();
  private records: ReadonlyMap<EntryId, Entry> | undefined;

  constructor(
    private readonly streams: TournamentStreams,
    private readonly tournamentId$: Observable<TournamentId>,
    private readonly naming: Naming,
    private readonly onFailure: (error: unknown) => void,
  ) {}

  /** Starts following the ids not followed yet; each gets its values at once. */
  follow(ids: readonly EntryId[], make: (id: EntryId) => FollowedEntry): void {
    const fresh = [...new Set(ids)].filter((id) => id !== '' && !this.followed.has(id));
    if (fresh.length === 0) return;
    for (const id of fresh) this.followed.set(id, { ...make(id), texts: '', assignmentTexts: '' });
    if (this.records) this.nameAll(fresh);
    else this.subscription.add(this.streams.allEntriesForTournament().subscribe({ next: (all) => this.recordsChanged(all), error: this.onFailure }));
    // A stream per few dozen ids: a changed assignment makes only the streams that hold its ids answer again, with
    // a few dozen rows each, instead of one answer of every followed entry's assignments.
    for (let at = 0; at < fresh.length; at += BATCH) {
      const batch = fresh.slice(at, at + BATCH);
      this.subscription.add(
        this.tournamentId$
          .pipe(switchMap((tournamentId) => (tournamentId === '' ? of([]) : this.streams.assignmentsByEntryId(tournamentId, batch))))
          .subscribe({ next: (assignments) => this.assignmentsChanged(batch, assignments), error: this.onFailure }),
      );
    }
  }

  stop(): void {
    this.subscription.unsubscribe();
    this.followed.clear();
  }

  private recordsChanged(all: readonly Entry[]): void {
    this.records = new Map(all.map((entry) => [entry._id, entry]));
    this.nameAll([...this.followed.keys()]);
  }

  // A record that goes after it was there is named as missing, as its own stream would; one never there waits.
  private nameAll(ids: readonly EntryId[]): void {
    const records = this.records!;
    for (const id of ids) {
      const followed = this.followed.get(id)!;
      const entry = records.get(id) ?? null;
      if (!entry && followed.texts === '') continue;
      const places = entry?.type === 'team' ? (entry.players ?? []) : [];
      const members = places.map((member) => (member ? (records.get(member) ?? null) : null));
      const texts = JSON.stringify([entry, members]);
      if (texts === followed.texts) continue;
      followed.texts = texts;
      followed.entries.set([this.naming(entry, members)]);
    }
  }

  private assignmentsChanged(ids: readonly EntryId[], assignments: readonly EntryAssignment[]): void {
    const byId = new Map<EntryId, EntryAssignment[]>();
    const add = (id: EntryId, assignment: EntryAssignment) => {
      const list = byId.get(id) ?? [];
      if (list.at(-1) !== assignment) list.push(assignment);
      byId.set(id, list);
    };
    for (const assignment of assignments) {
      add(assignment.entryId, assignment);
      for (const player of assignment.playerIds ?? []) if (player) add(player, assignment);
    }
    for (const id of ids) {
      const followed = this.followed.get(id)!;
      const own = byId.get(id) ?? [];
      const texts = JSON.stringify(own);
      if (texts === followed.assignmentTexts) continue;
      followed.assignmentTexts = texts;
      followed.assignments.set(own);
    }
  }
}
