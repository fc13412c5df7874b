import { inject, Injectable } from '@angular/core';
import { takeUntilDestroyed } from '@angular/core/rxjs-interop';
import { type ActivatedRouteSnapshot, NavigationEnd, type Params, PRIMARY_OUTLET, Router } from '@angular/router';
import { BehaviorSubject, filter } from 'rxjs';

/** The current route as plain values. */
export interface SerializedRouterState {
  /** The path segments of the current address, without empty ones. */
  url: string[];
  /** The route parameters from the root down to the deepest child; a deeper value replaces a higher one. */
  params: Params;
  queryParams: Params;
}

/** The current route's segments and parameters, refreshed after every completed navigation. */
@Injectable({ providedIn: 'root' })
export class RouterStateService {
  private readonly router = inject(Router);
  private readonly current = new BehaviorSubject<SerializedRouterState>(this.serialize());

  readonly state$ = this.current.asObservable();

  constructor() {
    this.router.events
      .pipe(
        filter((event) => event instanceof NavigationEnd),
        takeUntilDestroyed(),
      )
      .subscribe(() => this.current.next(this.serialize()));
  }

  get state(): SerializedRouterState {
    return this.current.value;
  }

  private serialize(): SerializedRouterState {
    const snapshot = this.router.routerState.snapshot;
    const segments = this.router.parseUrl(snapshot.url).root.children[PRIMARY_OUTLET]?.segments ?? [];
    let params: Params = {};
    for (let route: ActivatedRouteSnapshot | null = snapshot.root; route; route = route.firstChild) {
      params = { ...params, ...route.params };
    }
    return {
      url: segments.map((segment) => segment.path).filter((path) => path !== ''),
      params,
      queryParams: { ...snapshot.root.queryParams },
    };
  }
}
