import { DestroyRef, inject, Injectable, Signal, signal } from '@angular/core';
import { TranslateService } from '@ngx-translate/core';
import { combineLatest, map, merge, Observable, of, Subscription, switchMap } from 'rxjs';

import type { Entry, EntryAssignment, EntryId } from '../../engine';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import {
  EntryNameTexts,
  entryText,
  namedEntryOf,
  namesText,
  NameRecord,
  playerNameOf,
  teamNameOf,
} from './entry-names';
import { FollowedEntries } from './followed-entries';
import { NamedEntry } from './named-entry';
import { TournamentProvider } from './tournament-provider';

/** One id, several (empty ones are ignored), or none. */
export type EntryIds = EntryId | readonly (EntryId | null | undefined)[] | null | undefined;

/** The names and assignments of a set of entries as live values; both start as empty lists. */
export interface LiveEntries {
  entries: Signal<NamedEntry[]>;
  assignments: Signal<EntryAssignment[]>;
}

interface CachedEntries {
  live: LiveEntries;
  subscription: Subscription;
}

function definedIds(ids: EntryIds): EntryId[] {
  const list = typeof ids === 'string' ? [ids] : (ids ?? []);
  return list.filter((id): id is EntryId => typeof id === 'string' && id !== '');
}

/**
 * Turns entry ids of the open tournament into printable names. Provided by each window (not application-wide), so
 * that it reads the tournament that window shows.
 */
@Injectable()
export class EntryNameService {
  private readonly provider = inject(TournamentProvider);
  private readonly translate = inject(TranslateService);
  private readonly log = LoggerFactory.get('EntryNameService');
  private readonly cache = new Map<string, CachedEntries>();
  // Looked up once per language: a long list of names would otherwise translate the same two keys per entry.
  private placeholderTexts?: EntryNameTexts;
  private followed?: FollowedEntries;

  constructor() {
    const closed = this.provider.tournamentDestroyed$.subscribe(() => this.clearCache());
    const translations = merge(
      this.translate.onLangChange,
      this.translate.onTranslationChange,
      this.translate.onFallbackLangChange,
    ).subscribe(() => (this.placeholderTexts = undefined));
    inject(DestroyRef).onDestroy(() => {
      closed.unsubscribe();
      translations.unsubscribe();
      this.clearCache();
    });
  }

  /**
   * Live names and assignments; the same set of ids in any order gets the very same values (in the order of the
   * first call) until the tournament closes.
   */
  getEntriesSignalsFromIds(ids?: EntryIds): LiveEntries {
    const defined = definedIds(ids);
    const key = [...defined].sort().join(',');
    const cached = this.cache.get(key);
    if (cached) return cached.live;

    const entries = signal<NamedEntry[]>([]);
    const assignments = signal<EntryAssignment[]>([]);
    const onFailure = (error: unknown) => this.log.error(`Names of the entries ${key} failed:`, error);
    const subscription = this.getEntriesFromIds(defined).subscribe({ next: (value) => entries.set(value), error: onFailure });
    if (defined.length > 0) {
      subscription.add(
        this.provider.currentTournamentId$
          .pipe(
            switchMap((tournamentId) =>
              tournamentId === '' ? of([]) : this.provider.streams.assignmentsByEntryId(tournamentId, defined),
            ),
          )
          .subscribe({ next: (value) => assignments.set(value), error: onFailure }),
      );
    }
    const live = { entries: entries.asReadonly(), assignments: assignments.asReadonly() };
    this.cache.set(key, { live, subscription });
    return live;
  }

  /**
   * Prepares the live values of many single entries (the rows of a long list) from a few bulk streams; their
   * later `getEntriesSignalsFromIds` then finds them ready instead of opening two engine streams each.
   */
  followEntries(ids: readonly EntryId[]): void {
    const fresh = ids.filter((id) => id !== '' && !this.cache.has(id));
    if (fresh.length === 0) return;
    this.followed ??= new FollowedEntries(
      this.provider.streams,
      this.provider.currentTournamentId$,
      (entry, members) => namedEntryOf(entry, members, this.texts()),
      (error) => this.log.error('Names of the followed entries failed:', error),
    );
    this.followed.follow(fresh, (id) => {
      const entries = signal<NamedEntry[]>([]);
      const assignments = signal<EntryAssignment[]>([]);
      this.cache.set(id, { live: { entries: entries.asReadonly(), assignments: assignments.asReadonly() }, subscription: new Subscription() });
      return { entries, assignments };
    });
  }

  /** The named entries, one per id in the order given, again whenever an entry or a team member changes. */
  getEntriesFromIds(ids: EntryIds): Observable<NamedEntry[]> {
    const defined = definedIds(ids);
    if (defined.length === 0) return of([]);
    return combineLatest(defined.map((id) => this.namedEntry$(id)));
  }

  getEntriesInstant(ids: EntryIds): NamedEntry[] {
    return definedIds(ids).map((id) => this.namedEntryInstant(this.provider.reader.entryOrNullById(id)));
  }

  /** All names of the entries as one text: inner blanks as no-break spaces, joined by " / ". */
  getStringFromIds(ids: EntryIds): Observable<string> {
    return this.getEntriesFromIds(ids).pipe(map(namesText));
  }

  getStringFromEntryInstant(entry: Entry): string {
    return entryText(this.namedEntryInstant(entry));
  }

  /** The entry's names read now; an id without entry gives the missing name, no id the empty text. */
  getEntryNameString(entryId: EntryId): string {
    const [named] = this.getEntriesInstant(entryId);
    return named ? entryText(named) : '';
  }

  getPlayerName(record?: NameRecord | null): string {
    return playerNameOf(record, this.texts());
  }

  getTeamName(players: readonly (NameRecord | null | undefined)[]): string {
    return teamNameOf(players, this.texts());
  }

  private namedEntryInstant(entry: Entry | null): NamedEntry {
    const reader = this.provider.reader;
    const places = entry?.type === 'team' ? (entry.players ?? []) : [];
    const members = places.map((member) => (member ? reader.entryOrNullById(member) : null));
    return namedEntryOf(entry, members, this.texts());
  }

  private namedEntry$(id: EntryId): Observable<NamedEntry> {
    const streams = this.provider.streams;
    return streams.entry(id).pipe(
      switchMap((entry) => {
        const places = entry?.type === 'team' ? (entry.players ?? []) : [];
        if (places.length === 0) return of(namedEntryOf(entry, [], this.texts()));
        const members = places.map((member) => (member ? streams.player(member) : of(null)));
        return combineLatest(members).pipe(map((records) => namedEntryOf(entry, records, this.texts())));
      }),
    );
  }

  private texts(): EntryNameTexts {
    this.placeholderTexts ??= {
      noName: this.translate.instant('COMMON-NO_NAME'),
      noPartner: this.translate.instant('COMMON-NO_PARTNER'),
    };
    return this.placeholderTexts;
  }

  private clearCache(): void {
    for (const { subscription } of this.cache.values()) subscription.unsubscribe();
    this.cache.clear();
    this.followed?.stop();
    this.followed = undefined;
  }
}
