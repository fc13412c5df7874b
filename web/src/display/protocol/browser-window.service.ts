import { Injectable, OnDestroy } from '@angular/core';
import { Subject } from 'rxjs';

/** Says once that this window is closing (or going away to another page), while it can still post messages. */
@Injectable({ providedIn: 'root' })
export class BrowserWindowService implements OnDestroy {
  private readonly closing = new Subject<void>();
  private readonly onPageHide = () => this.closing.next();

  readonly windowClosing$ = this.closing.asObservable();

  constructor() {
    window.addEventListener('pagehide', this.onPageHide);
  }

  ngOnDestroy(): void {
    window.removeEventListener('pagehide', this.onPageHide);
    this.closing.complete();
  }
}
