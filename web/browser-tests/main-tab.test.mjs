import assert from 'node:assert/strict';
import { afterEach, test } from 'node:test';

import { useServedBuild } from './support/served-build.mjs';
import { withoutForcedLogin } from './support/served-config.mjs';

// Two tabs of one browser profile: one browser context shares storage and the tab channel between its pages.
// Without forced sign-in, so that "/list" opens for the signed-out tabs.
const served = useServedBuild({
  appConfig: withoutForcedLogin,
});

// A tab's own start (its first route, the election's first round) on a busy machine; the hand-over times stay tight.
const ARRIVAL = { timeout: 10_000 };

/** A tab of the profile at the path, once the application has started in it. */
async function openTab(path) {
  const page = await served.browser.context.newPage();
  await page.goto(new URL(path, served.baseUrl).href);
  await page.locator('app-root > router-outlet').waitFor({ state: 'attached', timeout: 30_000 });
  return page;
}

const pathOf = (page) => new URL(page.url()).pathname;

/** The tab's entries of "qor-logs", read from the page. */
function storedLogMessages(page) {
  return page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const opening = indexedDB.open('qor-logs');
        opening.onerror = () => reject(opening.error);
        opening.onsuccess = () => {
          const database = opening.result;
          if (!database.objectStoreNames.contains('logs')) {
            database.close();
            resolve([]);
            return;
          }
          const reading = database.transaction('logs').objectStore('logs').getAll();
          reading.onsuccess = () => {
            database.close();
            resolve(reading.result.map((entry) => entry.message));
          };
          reading.onerror = () => reject(reading.error);
        };
      }),
  );
}

async function closeAll() {
  for (const page of served.browser.context.pages()) await page.close();
}
// Also after a failure: a tab left open would stay the main tab and send the next test's first tab away.
afterEach(closeAll);

test('a second tab at "/list" is sent to "/not-main-tab", and comes back once the first tab closes', async () => {
  const first = await openTab('/list');
  await first.waitForURL('**/list', ARRIVAL);

  const second = await openTab('/list');
  await second.waitForURL('**/not-main-tab', ARRIVAL);
  await second.getByText('Too many tabs!').waitFor(ARRIVAL);
  assert.equal(pathOf(first), '/list');

  await first.close();
  await second.waitForURL('**/list', { timeout: 1_500 });
});

test('a crashed main tab is replaced within 3 s, and the log of it reaches qor-logs within 1 s', async () => {
  const first = await openTab('/list');
  await first.waitForURL('**/list', ARRIVAL);
  const second = await openTab('/list');
  await second.waitForURL('**/not-main-tab', ARRIVAL);

  // The crash command is never answered: the page it would answer from is gone. Wait for the crash instead.
  const session = await served.browser.context.newCDPSession(first);
  const crashed = first.waitForEvent('crash', { timeout: 10_000 });
  session.send('Page.crash').catch(() => undefined);
  await crashed;
  await second.waitForURL('**/list', { timeout: 3_000 });

  const deadline = Date.now() + 1_000;
  let messages = await storedLogMessages(second);
  while (!messages.includes('Did not receive heartbeat, starting election') && Date.now() < deadline) {
    await second.waitForTimeout(100);
    messages = await storedLogMessages(second);
  }
  assert.ok(messages.includes('Did not receive heartbeat, starting election'), messages.join('\n'));
});

test('a display tab is never sent away', async () => {
  const main = await openTab('/list');
  await main.waitForURL('**/list', ARRIVAL);
  const display = await openTab('/display');
  await display.waitForTimeout(3_000);
  assert.equal(pathOf(display), '/display');
  assert.equal(pathOf(main), '/list');
});

test('the machine id is made at the start and read back unchanged after a reload', async () => {
  const page = await openTab('/list');
  const machineId = await page.evaluate(() => localStorage.getItem('qorsync_machine_id'));
  assert.match(machineId ?? '', /^[A-Za-z0-9_-]{21}$/);
  await page.reload();
  await page.locator('app-root > router-outlet').waitFor({ state: 'attached', timeout: 30_000 });
  assert.equal(await page.evaluate(() => localStorage.getItem('qorsync_machine_id')), machineId);
});
