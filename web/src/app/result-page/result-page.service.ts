import { HttpErrorResponse } from '@angular/common/http';
import { inject, Injectable } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { BehaviorSubject, catchError, EMPTY, map, Observable, of, switchMap, tap } from 'rxjs';

import { LoggerFactory } from '../../engine/logging/logger-factory';
import { AuthenticationService } from '../../identity/authentication.service';
import type { User } from '../../identity/user';
import { OperationFeedback } from './operation-feedback';
import { ResultPageBackend } from './result-page-backend';
import { INITIAL_RESULT_PAGE_STATE, ResultPageAnswer, ResultPageState } from './result-page-state';

/**
 * The signed-in user's public result page, kept from the moment of sign-in, with the operations that change it.
 * Created at start-up, so that the account page finds the page already known.
 */
@Injectable({ providedIn: 'root' })
export class ResultPageService {
  private readonly backend = inject(ResultPageBackend);
  private readonly feedback = inject(OperationFeedback);
  private readonly log = LoggerFactory.get('ResultPageService');
  private readonly stateSubject = new BehaviorSubject<ResultPageState>(INITIAL_RESULT_PAGE_STATE);
  private user: User | undefined;

  readonly state$ = this.stateSubject.asObservable();
  readonly state = toSignal(this.stateSubject, { requireSync: true });
  readonly id$ = this.state$.pipe(map((state) => state._id));

  constructor() {
    // A newer user replaces the fetch still running for the previous one.
    inject(AuthenticationService)
      .user$.pipe(switchMap((user) => this.follow(user)))
      .subscribe();
  }

  get id(): string {
    return this.stateSubject.value._id;
  }

  get slug(): string {
    return this.stateSubject.value.slug;
  }

  /** Whether a page already has this address. */
  checkSlug(slug: string): Observable<boolean> {
    return this.backend.checkSlug(slug);
  }

  create(slug: string, name: string): Observable<boolean> {
    return this.operation('CREATE_RESULT_PAGE', (userId) => this.backend.createResultPage(userId, slug, name));
  }

  update(name: string): Observable<boolean> {
    return this.operation('UPDATE_RESULT_PAGE', (userId) => this.backend.updateResultPage(userId, name));
  }

  uploadHeaderImage(file: Blob, themeId: string): Observable<boolean> {
    return this.operation('UPLOAD_HEADER_IMAGE', (userId) =>
      this.backend.uploadResultPageHeaderImage(userId, themeId, file),
    );
  }

  deleteHeaderImage(themeId: string): Observable<boolean> {
    return this.operation('DELETE_HEADER_IMAGE', (userId) => this.backend.deleteResultPageHeaderImage(userId, themeId));
  }

  private follow(user: User | undefined): Observable<unknown> {
    this.user = user;
    if (!user) {
      this.stateSubject.next(INITIAL_RESULT_PAGE_STATE);
      return EMPTY;
    }
    return this.backend.fetchResultPageForUser(user._id).pipe(
      tap((answer) => this.merge(answer, true)),
      catchError((error: unknown) => {
        if (statusOf(error) === 404) {
          this.setLoaded(true);
        } else {
          this.setLoaded(false);
          this.log.debug('Could not fetch the result page', error);
        }
        return EMPTY;
      }),
    );
  }

  private operation(name: string, request: (userId: string) => Observable<ResultPageAnswer>): Observable<boolean> {
    const userId = this.user?._id;
    if (!userId) return of(false);
    return request(userId).pipe(
      tap((answer) => this.merge(answer)),
      map(() => true),
      this.feedback.handlers<boolean>(name),
    );
  }

  private merge(answer: ResultPageAnswer, loaded?: boolean): void {
    const known = Object.fromEntries(Object.entries(answer ?? {}).filter(([, value]) => value !== undefined));
    const next = { ...this.stateSubject.value, ...known };
    this.stateSubject.next(loaded === undefined ? next : { ...next, loaded });
  }

  private setLoaded(loaded: boolean): void {
    this.stateSubject.next({ ...this.stateSubject.value, loaded });
  }
}

/** The status the service put inside the body's error, else the HTTP status. */
function statusOf(error: unknown): number | undefined {
  if (!(error instanceof HttpErrorResponse)) return undefined;
  const bodyStatus = (error.error as { error?: { status?: unknown } } | null)?.error?.status;
  return typeof bodyStatus === 'number' ? bodyStatus : error.status;
}
