import { HttpClient, HttpErrorResponse } from '@angular/common/http';
import { firstValueFrom, timeout, TimeoutError } from 'rxjs';

/** A clock request that has no answer by then has failed; a hung one would hold the measurement forever. */
export const CLOCK_REQUEST_TIMEOUT_MS = 10_000;

interface ClockReply {
  now?: unknown;
}

/** The cloud service's time in milliseconds, asked at its clock address without identity. */
export async function requestServerTime(http: HttpClient, url: string, id: number): Promise<number> {
  let reply: ClockReply | null;
  try {
    reply = await firstValueFrom(
      http
        .post<ClockReply | null>(url, { id }, { headers: { 'Content-Type': 'application/json' } })
        .pipe(timeout(CLOCK_REQUEST_TIMEOUT_MS)),
    );
  } catch (error: unknown) {
    if (error instanceof HttpErrorResponse) throw new Error(`HTTP error! status: ${error.status}`);
    if (error instanceof TimeoutError) throw new Error(`No clock reply within ${CLOCK_REQUEST_TIMEOUT_MS} ms`);
    throw error;
  }
  const now = reply?.now;
  if (typeof now !== 'number' || !Number.isFinite(now)) throw new Error('The clock reply holds no time');
  return now;
}
