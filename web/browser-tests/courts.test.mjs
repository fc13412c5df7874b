import assert from 'node:assert/strict';
import { test } from 'node:test';

import { assertEventually, assertText } from './support/eventually.mjs';
import { pageWithStoredRows } from './support/local-store.mjs';
import { useServedBuild } from './support/served-build.mjs';
import { withoutForcedLogin } from './support/served-config.mjs';
import { runningVenueRows } from './support/venue-tournament.mjs';

const served = useServedBuild({ standIns: true, appConfig: withoutForcedLogin });

const MACHINE = 'CourtsMachine0000001';
const WAIT = { timeout: 20_000 };

const courtRows = (page) => page.locator('app-courts tr.court');
const courtNumbers = (page) => courtRows(page).locator('td.number').allTextContents().then((texts) => texts.map((text) => text.trim()));
const dialog = (page) => page.locator('qor-confirmation-dialog');
const leave = (page) => page.locator('app-sidebar-highlight-item[data-icon="settings"] button').click();
const openCourts = (page) => page.locator('app-sidebar-highlight-item[data-icon="foosball"] button').click();

test('the courts page adds and removes courts, and asks before leaving unsaved or removing a played court', async () => {
  const tournamentId = 'qor:CourtsCup00000001';
  const { rows, playedNumbers } = await runningVenueRows(tournamentId, { name: 'Courts Cup', machineId: MACHINE });
  assert.ok(playedNumbers.length > 0);
  const page = await pageWithStoredRows(served, { database: 'qor-database-anonymous', rows, machineId: MACHINE });
  try {
    await page.goto(`${served.baseUrl}${tournamentId}/courts`);
    await assertEventually(() => courtNumbers(page), ['1', '2', '3', '4'], WAIT);

    await page.locator('app-courts qor-number-dropdown-button button.main').click();
    await assertEventually(() => courtNumbers(page), ['1', '2', '3', '4', '5'], WAIT);

    // Dismissing keeps the page and its edits.
    await leave(page);
    await assertText(dialog(page).locator('h2'), 'Unsaved Changes', WAIT);
    await page.keyboard.press('Escape');
    await dialog(page).waitFor({ state: 'detached', ...WAIT });
    await assertEventually(() => courtNumbers(page), ['1', '2', '3', '4', '5'], WAIT);

    await leave(page);
    await dialog(page).locator('qor-button.cancel button').click();
    await assertEventually(() => page.url().endsWith('/courts'), false, WAIT);
    await openCourts(page);
    await assertEventually(() => courtNumbers(page), ['1', '2', '3', '4'], WAIT);

    await page.locator('app-courts qor-number-dropdown-button button.main').click();
    await assertEventually(() => courtRows(page).count(), 5, WAIT);
    await leave(page);
    await assertText(dialog(page).locator('qor-button.primary'), 'Save changes', WAIT);
    await dialog(page).locator('qor-button.primary button').click();
    await assertEventually(() => page.url().endsWith('/courts'), false, WAIT);
    await openCourts(page);
    await assertEventually(() => courtNumbers(page), ['1', '2', '3', '4', '5'], WAIT);

    // The court of a running match: asked first, and cancelling keeps the edit unsaved.
    const played = String(playedNumbers[0]);
    await page.locator(`app-courts tr.court[data-court="${played}"] qor-icon-button.remove button`).click();
    await assertEventually(() => courtRows(page).count(), 4, WAIT);
    await page.locator('app-courts qor-button.save button').click();
    await assertText(dialog(page).locator('h2'), 'Remove tables with running matches?', WAIT);
    await assertEventually(async () => (await dialog(page).textContent()).includes(played), true, WAIT);
    await dialog(page).locator('qor-button.cancel button').click();
    await dialog(page).waitFor({ state: 'detached', ...WAIT });
    await assertEventually(() => courtRows(page).count(), 4, WAIT);
    await page.locator('app-courts qor-button.reset button').click();
    await assertEventually(() => courtRows(page).count(), 5, WAIT);

    // Confirmed, the court goes and the others keep their numbers.
    await page.locator(`app-courts tr.court[data-court="${played}"] qor-icon-button.remove button`).click();
    await page.locator('app-courts qor-button.save button').click();
    await dialog(page).locator('qor-button.primary button').click();
    await assertEventually(() => page.getByText('Table Assignments saved').count(), 1, WAIT);
    const kept = ['1', '2', '3', '4', '5'].filter((number) => number !== played);
    await leave(page);
    await assertEventually(() => page.url().endsWith('/courts'), false, WAIT);
    await openCourts(page);
    await assertEventually(() => courtNumbers(page), kept, WAIT);
  } finally {
    await page.close();
  }
});
