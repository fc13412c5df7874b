import assert from 'node:assert/strict';
import { test } from 'node:test';

import { dataHarnessBuild, openHarness } from './support/data-harness-build.mjs';
import { useServedBuild } from './support/served-build.mjs';

// The cloud service's clock an hour ahead of this machine's.
const HOUR = 3_600_000;
const served = useServedBuild({
  standIns: { env: { QOR_STANDINS_CLOCK_OFFSET_MS: String(HOUR) } },
  build: dataHarnessBuild,
});
const USER = { username: 'clock-user', email: 'clock-user@example.org', temporary: 'Clock-temp-1234', password: 'Clock-pass-1234' };

test('at the connection the clock is measured against the service, and now() follows its time', async () => {
  await served.standIns.localAdmin('/users', {
    method: 'POST',
    body: { username: USER.username, email: USER.email, temporaryPassword: USER.temporary },
  });
  const page = await openHarness(served.browser.context, served.baseUrl);
  const clockRequests = [];
  page.on('requestfinished', (request) => {
    if (request.method() === 'POST' && new URL(request.url()).pathname.endsWith('/time-sync')) clockRequests.push(request);
  });
  const signedIn = await page.evaluate(
    ({ username, temporary, password }) => window.dataHarness.authentication.sendForcedPassword(username, temporary, password),
    USER,
  );
  assert.equal(signedIn, true);

  // One measurement: five samples, 500 ms apart.
  for (let poll = 0; poll < 100 && clockRequests.length < 5; poll++) await page.waitForTimeout(100);
  assert.ok(clockRequests.length >= 5, `${clockRequests.length} clock requests`);
  const { now, local } = await page.evaluate(() => ({ now: window.dataHarness.timeSync.now(), local: Date.now() }));
  assert.ok(Math.abs(now - (local + HOUR)) <= 1_000, `now() is ${now - local} ms ahead`);
});
