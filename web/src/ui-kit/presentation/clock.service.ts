import { Injectable } from '@angular/core';
import { map, Observable, timer } from 'rxjs';

const ticks = (period: number): Observable<Date> => timer(0, period).pipe(map(() => new Date()));

/** The application's clock: the current date at once on subscription, then at every tick. */
@Injectable({ providedIn: 'root' })
export class ClockService {
  readonly seconds$ = ticks(1_000);
  readonly fiveSeconds$ = ticks(5_000);
}
