import { Location } from '@angular/common';
import { DestroyRef, inject, Injectable } from '@angular/core';
import { takeUntilDestroyed } from '@angular/core/rxjs-interop';
import { NavigationEnd, Router } from '@angular/router';
import { filter, firstValueFrom, type Observable, type Subscription } from 'rxjs';

import { DISPLAY_ROUTE_SEGMENT, firstPathSegment } from '../router-state/first-path-segment';
import { TabElection } from './tab-election';
import { TAB_PAGE } from './tab-page';

/**
 * Only the main tab of a browser profile works with the local databases.
 * The tab takes part in the election on every route but the display
 * windows' ("/display/…", remote screens included), and a tab that loses is
 * sent to "/not-main-tab".
 */
@Injectable({ providedIn: 'root' })
export class TabMasterElectionService {
  private readonly router = inject(Router);
  private readonly location = inject(Location);
  private readonly election = new TabElection(inject(TAB_PAGE));
  private sendAway: Subscription | undefined;

  /** Undefined while undecided. */
  readonly isMain$: Observable<boolean | undefined> = this.election.isMain$;

  constructor() {
    if (takesPart(this.location.path()) === true) this.join();
    this.router.events
      .pipe(
        filter((event) => event instanceof NavigationEnd),
        takeUntilDestroyed(),
      )
      .subscribe((event) => {
        const part = takesPart(event.urlAfterRedirects);
        if (part === true) this.join();
        else if (part === false) this.leave();
      });
    inject(DestroyRef).onDestroy(() => this.leave());
  }

  get isMain(): boolean | undefined {
    return this.election.isMain;
  }

  /** Joins when not yet taking part and answers the first decision; a display window is never main. */
  isMainTab(): Promise<boolean> {
    if (takesPart(this.location.path()) === false) {
      return Promise.resolve(false);
    }
    this.join();
    return firstValueFrom(this.election.isMain$.pipe(filter((isMain) => isMain !== undefined)));
  }

  private join(): void {
    if (this.election.takesPart) return;
    this.election.join();
    this.sendAway = this.election.isMain$
      .pipe(filter((isMain) => isMain === false))
      .subscribe(() => void this.router.navigateByUrl('/not-main-tab'));
  }

  private leave(): void {
    this.election.leave();
    this.sendAway?.unsubscribe();
    this.sendAway = undefined;
  }
}

/** false on a display route, true on any other, undefined on the root, which redirects. */
function takesPart(url: string): boolean | undefined {
  const first = firstPathSegment(url);
  if (first === undefined) return undefined;
  return first !== DISPLAY_ROUTE_SEGMENT;
}
