import assert from 'node:assert/strict';
import { test } from 'node:test';

import { assertEventually, assertText } from './support/eventually.mjs';
import { pageWithStoredRows } from './support/local-store.mjs';
import { engineSession, storedRow } from './support/node-engine.mjs';
import { useServedBuild } from './support/served-build.mjs';
import { withoutForcedLogin } from './support/served-config.mjs';

// Without forced sign-in: the tournaments are written into the signed-out user's store, which the page then opens.
const served = useServedBuild({ standIns: true, appConfig: withoutForcedLogin });

const MACHINE = 'SetupMachine000000001';
const WAIT = { timeout: 20_000 };

/** The stored rows of a new, unnamed tournament made by the engine as the start page makes one. */
async function newTournamentRows(tournamentId, sport) {
  const session = await engineSession(tournamentId, { immediate: true });
  await session.manage('createTournament', [sport, {}, {}]);
  await session.manage('updateTournament', [{ name: '' }]);
  const transactions = await session.persist('getNewTransactions', [true]);
  session.close();
  return transactions.map((transaction) => storedRow(transaction, MACHINE));
}

async function openNewTournament(tournamentId, { sport = 'table_soccer', database = 'qor-database-anonymous', beforeLoad } = {}) {
  for (const left of served.browser.context.pages()) await left.close();
  const rows = await newTournamentRows(tournamentId, sport);
  const page = await pageWithStoredRows(served, { database, rows, machineId: MACHINE, beforeLoad });
  await page.goto(`${served.baseUrl}${tournamentId}`);
  return page;
}

const path = (page) => new URL(page.url()).pathname;
const texts = async (locator) => (await locator.allTextContents()).map((text) => text.trim());
const sidebarIcons = (page) =>
  page.locator('app-tournament app-sidebar-highlight-item').evaluateAll((items) => items.map((item) => item.dataset.icon));
const headerButtons = (page) => texts(page.locator('app-new-tournament qor-header-actions qor-button .label'));

test('a new tournament opens its setup, takes a mode with the sport defaults, and goes on to its entries', async () => {
  const tournamentId = 'qor:SetupCup000001';
  const page = await openNewTournament(tournamentId);

  await assertEventually(() => path(page), `/${tournamentId}/settings/info`, WAIT);
  await assertText(page.locator('app-new-tournament h1 .headline-text'), 'Create Tournament', WAIT);
  assert.deepEqual(await texts(page.locator('app-new-tournament nav a')), ['Info', 'Tournament Settings']);
  assert.deepEqual(await headerButtons(page), ['Cancel', 'Save', 'Tournament Settings']);
  assert.deepEqual(await sidebarIcons(page), ['foosball', 'tv', 'settings']);

  await page.locator('app-new-tournament qor-button.next button').click();
  await assertEventually(() => path(page), `/${tournamentId}/settings/settings`, WAIT);
  await assertText(page.locator('app-discipline-settings .mode-selector-headline'), 'Select Tournament Mode', WAIT);
  assert.deepEqual(
    await page.locator('zv-mode-card .card').evaluateAll((cards) => cards.map((card) => card.dataset.mode)),
    // The sport configuration's order.
    ['swiss', 'rounds', 'round_robin', 'elimination', 'monster_dyp', 'last_one_standing', 'whist', 'double_elimination'],
  );
  assert.equal(await page.locator('app-mode-selector .placeholder').count(), 0);
  const addEntries = page.locator('app-new-tournament qor-button.next button');
  await assertText(page.locator('app-new-tournament qor-button.next .label'), 'Add Entries');
  assert.equal(await addEntries.isDisabled(), true);

  await page.locator('zv-mode-card .card[data-mode="swiss"]').click();
  const options = page.locator('app-discipline-options');
  await assertText(options.locator('.mode-name'), 'Swiss System', WAIT);
  await assertText(options.locator('.goals qor-number-select.num-points button.trigger .shown'), '7 goals');
  assert.equal(await options.locator('.pairing-style input[type="radio"]').first().isChecked(), true);
  await assertEventually(() => addEntries.isDisabled(), false);

  // An empty name asks for one; confirming the empty field takes the date shown as placeholder.
  await addEntries.click();
  const dialog = page.locator('app-tournament-name-dialog');
  const placeholder = await dialog.locator('qor-text-field input').getAttribute('placeholder', WAIT);
  assert.match(placeholder, /\d{4}/);
  await dialog.locator('qor-button.confirm button').click();
  await assertEventually(() => path(page), `/${tournamentId}/entries/check-in`, WAIT);
  // The date may be written with a no-break space in one place and a plain one in the other.
  const spaced = (text) => text.replace(/\s/g, ' ');
  await assertEventually(async () => spaced(await page.title()), spaced(placeholder));

  // Stored: after a reload the tournament is in check-in, with its entries item and the locked courts.
  await page.reload();
  await assertEventually(() => sidebarIcons(page), ['add-player', 'foosball', 'tv', 'settings'], WAIT);
  await page.locator('app-sidebar-highlight-item[data-icon="settings"] button').click();
  await assertEventually(() => path(page), `/${tournamentId}/settings/info`, WAIT);
  await assertEventually(() => headerButtons(page), ['Reset', 'Save'], WAIT);
  assert.equal(await page.locator('app-info .courts qor-number-select button').isDisabled(), true);

  // The title follows the name.
  await page.locator('app-info qor-text-field[formcontrolname="name"] input').fill('Winter Cup');
  await page.locator('app-new-tournament qor-button.save button').click();
  await assertEventually(() => page.title(), 'Winter Cup', WAIT);

  // Full screen from the overflow menu, and back.
  const menuItem = (label) => page.locator(`.tournament-overflow-menu button[data-label="${label}"]`);
  await page.locator('app-tournament-overflow-menu qor-icon-button button').click();
  await menuItem('TOURNAMENT-MENU-FULLSCREEN_ENTER').click();
  await assertEventually(() => page.evaluate(() => document.fullscreenElement !== null), true, WAIT);
  await page.locator('app-tournament-overflow-menu qor-icon-button button').click();
  await menuItem('TOURNAMENT-MENU-FULLSCREEN_EXIT').click();
  await assertEventually(() => page.evaluate(() => document.fullscreenElement === null), true, WAIT);
  await page.close();
});

test('petanque offers its nine modes with a heart in the last place', async () => {
  const tournamentId = 'qor:SetupPetanque01';
  const page = await openNewTournament(tournamentId, {
    sport: 'petanque',
    database: 'qor-database-petanque-anonymous',
    beforeLoad: () => {
      window.__QOR_DESKTOP__ = Object.freeze({ sport: 'petanque', updates: false });
    },
  });
  await assertEventually(() => path(page), `/${tournamentId}/settings/info`, WAIT);
  await page.locator('app-new-tournament qor-button.next button').click();
  await page.locator('app-mode-selector .placeholder').waitFor(WAIT);
  assert.equal(await page.locator('zv-mode-card').count(), 9);
  await page.close();
});
