import { Injectable } from '@angular/core';
import { BehaviorSubject, distinctUntilChanged } from 'rxjs';

import { LoggerFactory } from '../../engine/logging/logger-factory';

/** Whether the sync socket is connected; only the socket sets it. */
@Injectable({ providedIn: 'root' })
export class OnlineStateService {
  private readonly log = LoggerFactory.get('OnlineStateService');
  private readonly online = new BehaviorSubject<boolean>(false);

  readonly isOnline = this.online.pipe(distinctUntilChanged());

  setOnline(): void {
    this.log.info('App is Online');
    this.online.next(true);
  }

  setOffline(): void {
    this.log.info('App is Offline');
    this.online.next(false);
  }
}
