import assert from 'node:assert/strict';
import { test } from 'node:test';

import { typeName } from './support/entry-field.mjs';
import { assertEventually, assertText } from './support/eventually.mjs';
import { pageWithStoredRows } from './support/local-store.mjs';
import { engineSession, storedRow } from './support/node-engine.mjs';
import { useServedBuild } from './support/served-build.mjs';
import { withoutForcedLogin } from './support/served-config.mjs';

const served = useServedBuild({ standIns: true, appConfig: withoutForcedLogin });

const MACHINE = 'ChallengerMachine001';
const DATABASE = 'qor-database-anonymous';
const WAIT = { timeout: 20_000 };
const NAMES = ['Ann Lee', 'Bo Ek', 'Cy Dunn', 'Di Fox', 'Ed Gray', 'Flo Hill', 'Gus Ives', 'Hal Jones', 'Ida Kim'];

/** A new tournament of the challenger wizard, still planned. */
async function plannedChallengerRows(tournamentId) {
  const session = await engineSession(tournamentId, { immediate: true });
  await session.manage('createTournament', ['table_soccer', { name: 'Challenger Cup', wizzard: 'orvl-challenger' }, {}]);
  const transactions = await session.persist('getNewTransactions', [true]);
  session.close();
  return transactions.map((transaction) => storedRow(transaction, MACHINE));
}

const path = (page) => page.evaluate(() => location.pathname);
const optionTexts = (page) =>
  page.locator('ul.options li.option').allTextContents().then((texts) => texts.map((text) => text.trim()));

test('a challenger opens on its own settings, whose courts start at 2; with 9 entries it starts a Swiss of 4 planned rounds; running, its settings are locked', async () => {
  const tournamentId = 'qor:ChallengerCup01';
  const rows = await plannedChallengerRows(tournamentId);
  const page = await pageWithStoredRows(served, { database: DATABASE, rows, machineId: MACHINE });
  try {
    await page.goto(`${served.baseUrl}${tournamentId}`);
    await assertEventually(() => path(page), `/${tournamentId}/wizard/orvl-challenger/settings`, WAIT);
    const settings = page.locator('app-orvl-challenger');
    await assertText(settings.locator('.info-card h2 .title'), 'Challenger Tournament', WAIT);

    await settings.locator('qor-number-select.num-courts button.trigger').click();
    await assertEventually(() => optionTexts(page).then((texts) => texts.slice(0, 2)), ['2 tables', '3 tables'], WAIT);
    const courts = await optionTexts(page);
    assert.equal(courts.length, 299);
    assert.equal(courts.includes('1 table'), false);
    await page.keyboard.press('Escape');

    await settings.locator('qor-select.entry-type button.trigger').click();
    await page.locator('ul.options li.option', { hasText: 'Single Players' }).click();
    await settings.locator('qor-button.add-participants button').click();
    await assertEventually(() => path(page), `/${tournamentId}/entries/check-in`, WAIT);

    for (const name of NAMES) await typeName(page, name);
    await assertText(page.locator('app-check-in-entry-list h2 qor-counter-badge'), '9', WAIT);
    await page.locator('app-check-in qor-button.start button').click();
    await assertEventually(async () => (await path(page)).endsWith('/main'), true, WAIT);

    await page.locator('app-sidebar-highlight-item[data-icon="star"] button').click(WAIT);
    const planned = page.locator('app-current-round-widget app-current-round-widget-group-row qor-number-select.planned-rounds button.trigger');
    await assertText(planned.locator('.shown'), '4', WAIT);
    await planned.click();
    await assertEventually(() => optionTexts(page), ['4', '5'], WAIT);
    await page.keyboard.press('Escape');

    // Running, the settings keep the challenger page, locked, with the general settings one menu item away.
    await page.locator('app-sidebar-highlight-item[data-icon="settings"] button').click();
    await assertEventually(() => path(page), `/${tournamentId}/wizard/orvl-challenger/settings`, WAIT);
    await assertEventually(() => settings.locator('qor-select.entry-type button.trigger').isDisabled(), true, WAIT);
    assert.equal(await settings.locator('qor-number-select.num-courts button.trigger').isDisabled(), true);
    await settings.locator('app-tournament-overflow-menu qor-icon-button button').click();
    const first = page.locator('.tournament-overflow-menu button').first();
    await assertText(first, 'Show Non-Challenger Settings', WAIT);
    await first.click();
    await assertEventually(() => path(page), `/${tournamentId}/settings/info`, WAIT);
  } finally {
    await page.close();
  }
});
