import { HttpTestingController, TestRequest } from '@angular/common/http/testing';
import { TestBed } from '@angular/core/testing';

import { provideDataForTests, TEST_BACKEND_URL, useFakeClock } from '../testing/data-test-providers';
import { OnlineStateService } from './online-state.service';
import { TimeSyncService } from './time-sync.service';

const CLOCK_URL = `${TEST_BACKEND_URL}/time-sync`;

let clock: TimeSyncService;
let backend: HttpTestingController;

/** The one clock request now open, with the id it carries. */
function openRequest(): TestRequest {
  const request = backend.expectOne(CLOCK_URL);
  expect(request.request.method).toBe('POST');
  return request;
}

/**
 * Answers one request after another, 500 ms apart, so that each sample is
 * the given offset, and notes when each request came and with which id.
 * `afterGap`: the first of them is still 500 ms away.
 */
async function answerSamples(offsets: number[], afterGap = false): Promise<{ ids: number[]; times: number[] }> {
  const seen = { ids: [] as number[], times: [] as number[] };
  for (const [index, offset] of offsets.entries()) {
    if (index > 0 || afterGap) {
      await vi.advanceTimersByTimeAsync(499);
      backend.expectNone(CLOCK_URL);
      await vi.advanceTimersByTimeAsync(1);
    }
    const request = openRequest();
    seen.ids.push((request.request.body as { id: number }).id);
    seen.times.push(Date.now());
    request.flush({ now: Date.now() + offset });
  }
  await vi.advanceTimersByTimeAsync(0);
  return seen;
}

beforeEach(() => {
  useFakeClock();
  vi.setSystemTime(1_000_000);
  vi.spyOn(console, 'log').mockImplementation(() => undefined);
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
  TestBed.configureTestingModule({ providers: provideDataForTests() });
  clock = TestBed.inject(TimeSyncService);
  backend = TestBed.inject(HttpTestingController);
});

afterEach(() => {
  backend.verify();
  TestBed.resetTestingModule();
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('TimeSyncService', () => {
  it.each([
    [[10, 11, 12, 13, 200], 12],
    [[5, 5, 5, 5, 5], 5],
    [[1, 2, 3, 4], 3],
  ])('measures %j as %i, using the first sample at once', async (offsets, expected) => {
    const measuring = clock.syncTime(offsets.length);
    const firstRequest = openRequest();
    expect(firstRequest.request.body).toEqual({ id: 0 });
    expect(firstRequest.request.headers.get('Content-Type')).toBe('application/json');
    expect(firstRequest.request.headers.has('auth')).toBe(false);
    firstRequest.flush({ now: Date.now() + offsets[0] });
    await vi.advanceTimersByTimeAsync(0);
    expect(clock.timeDelta).toBe(offsets[0]);

    const rest = await answerSamples(offsets.slice(1), true);
    await measuring;
    // 1, 2, 3, 4 has the average median 2.5, which rounds up.
    expect(clock.timeDelta).toBe(expected);
    expect(clock.now()).toBe(Date.now() + expected);
    expect(rest.ids).toEqual(offsets.slice(1).map((_, index) => index + 1));
    expect(rest.times.map((time) => time - 1_000_000)).toEqual(offsets.slice(1).map((_, index) => 500 * (index + 1)));
  });

  it('takes the midpoint of the request as the local time of the reply', async () => {
    const measuring = clock.syncTime(1);
    const request = openRequest();
    await vi.advanceTimersByTimeAsync(100);
    request.flush({ now: 1_000_000 + 1_000 });
    await measuring;
    expect(clock.timeDelta).toBe(950);
  });

  it('keeps the first sample when a later request fails, and measures again afterwards', async () => {
    const measuring = clock.syncTime();
    await answerSamples([40, 41]);
    await vi.advanceTimersByTimeAsync(500);
    openRequest().flush('down', { status: 503, statusText: 'Service Unavailable' });
    await measuring;
    expect(clock.timeDelta).toBe(40);
    expect(console.error).toHaveBeenCalledWith(
      'Error during time synchronization:',
      new Error('HTTP error! status: 503'),
    );

    const again = clock.syncTime(1);
    openRequest().flush({ now: Date.now() + 7 });
    await again;
    expect(clock.timeDelta).toBe(7);
  });

  it.each([
    ['no time', {}],
    ['a time that is text', { now: '12' }],
  ])('fails a reply with %s', async (_, reply) => {
    const measuring = clock.syncTime(1);
    openRequest().flush(reply);
    await measuring;
    expect(console.error).toHaveBeenCalledWith(
      'Error during time synchronization:',
      new Error('The clock reply holds no time'),
    );
    expect(clock.timeDelta).toBe(0);
  });

  it('runs two measurements asked for at once only once', async () => {
    const first = clock.syncTime(1);
    const second = clock.syncTime(1);
    openRequest().flush({ now: Date.now() + 3 });
    await Promise.all([first, second]);
    expect(clock.timeDelta).toBe(3);
  });

  it('ends a request that hangs after 10 s, so the next measurement runs', async () => {
    const measuring = clock.syncTime(1);
    const hung = openRequest();
    await vi.advanceTimersByTimeAsync(9_999);
    expect(hung.cancelled).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    await measuring;
    expect(hung.cancelled).toBe(true);
    expect(console.error).toHaveBeenCalledWith(
      'Error during time synchronization:',
      new Error('No clock reply within 10000 ms'),
    );

    const next = clock.syncTime(1);
    openRequest().flush({ now: Date.now() + 2 });
    await next;
    expect(clock.timeDelta).toBe(2);
  });

  it('measures while online, every 5 minutes; going offline stops only the timer', async () => {
    const online = TestBed.inject(OnlineStateService);
    online.setOnline();
    const firstIds = await answerSamples([1, 1]);
    online.setOffline();
    const restIds = await answerSamples([1, 1, 1], true);
    expect([...firstIds.ids, ...restIds.ids]).toEqual([0, 1, 2, 3, 4]);

    await vi.advanceTimersByTimeAsync(300_000);
    backend.expectNone(CLOCK_URL);

    online.setOnline();
    await answerSamples([2, 2, 2, 2, 2]);
    await vi.advanceTimersByTimeAsync(300_000 - 2_000);
    const periodic = openRequest();
    expect(periodic.request.body).toEqual({ id: 10 });
    periodic.flush({ now: Date.now() + 2 });
    online.setOffline();
    await answerSamples([2, 2, 2, 2], true);
    expect(clock.timeDelta).toBe(2);
  });
});
