import assert from 'node:assert/strict';
import { after, test } from 'node:test';

import { assertEventually, assertText } from './support/eventually.mjs';
import { pageWithStoredRows } from './support/local-store.mjs';
import { engineSession, storedRow } from './support/node-engine.mjs';
import { ORVL, signedInOrvlMember } from './support/orvl-member.mjs';
import { useServedBuild } from './support/served-build.mjs';
import { signInPages, WAIT } from './support/sign-in-pages.mjs';

// The check-in field over the federation database for a signed-in orvl member, on the served build with the
// stand-ins (their orvl database holds Mara Lindqvist as record 1001). The database starts switched off.
const served = useServedBuild({ standIns: true });
const { confirmedUser } = signInPages(served);

const MACHINE = 'CheckInDbMachine00001';
const COLUMNS = { columns: [], direction: 'rtl', hidePaused: false, hideRemoved: false };

let member;
const signInOnce = () => (member ??= signedInOrvlMember(served, confirmedUser, 'checker', { enabled: ['local'] }));
after(async () => (await member)?.context.close());

async function openEntries(tournamentId, [name, shortName, entryType]) {
  const { context, user } = await signInOnce();
  for (const left of context.pages()) await left.close();
  const session = await engineSession(tournamentId, { immediate: true });
  await session.manage('createTournament', ['table_soccer', { name: 'Database Cup' }, {}]);
  await session.manage('prepareForCheckIn', [0]);
  await session.manage('addDisciplineWithStage', [name, shortName, 'Main', entryType, 'swiss', {}, COLUMNS, {}]);
  const rows = (await session.persist('getNewTransactions', [true])).map((transaction) => storedRow(transaction, MACHINE));
  session.close();
  const page = await pageWithStoredRows({ ...served, browser: { context } }, { database: `qor-database-${user._id}`, rows, machineId: MACHINE });
  await page.goto(`${served.baseUrl}${tournamentId}/entries`);
  return page;
}

/** Switches the federation database on in the page's settings accordion (saved in the user's settings). */
async function enableFederation(page) {
  const header = page.locator('app-check-in-settings qor-accordion button.header');
  await header.waitFor(WAIT);
  if ((await header.getAttribute('aria-expanded')) !== 'true') await header.click();
  const box = page.locator(`app-check-in-settings qor-checkbox.database[data-database="${ORVL}"] input`);
  await box.waitFor(WAIT);
  if (!(await box.isChecked())) await box.click();
  await assertEventually(() => box.isChecked(), true, WAIT);
}

/** Types until the federation record is found: its list may arrive later, and the highlighted row stays put then. */
async function searchMara(page) {
  const field = page.locator('app-search-field input');
  const details = page.locator('app-search-field app-db-player-details');
  const found = async () => {
    await field.fill('');
    await field.fill('Lindq');
    await details.locator('.name').waitFor({ timeout: 2_000 }).catch(() => undefined);
    return details.count();
  };
  await assertEventually(found, 1, WAIT);
  await assertText(details.locator('.name'), 'Mara Lindqvist', WAIT);
  return details;
}

test('a federation player found through the field shows its details and is checked in with its record', async () => {
  const tournamentId = 'qor:CheckInDbCup00001';
  const page = await openEntries(tournamentId, ['Singles', 'S', 'single']);
  try {
    await enableFederation(page);
    const details = await searchMara(page);
    await assertText(details.locator('app-db-player-tags .database'), 'ORVL', WAIT);
    await assertText(details.locator('.national-id'), 'S-1001');
    await page.locator('app-search-field input').press('Enter');
    const row = page.locator('app-check-in-entry-list .row');
    await assertEventually(() => row.locator('app-entry-name').textContent().then((name) => name.replace(/\s+/g, ' ').trim()), 'Mara Lindqvist', WAIT);
    // The entry is the record itself, not a typed name.
    assert.equal(await row.getAttribute('data-entry-id'), '1001');
  } finally {
    await page.close();
  }
});

test('in a team discipline the chosen federation player waits on its card, tagged and not in the own list', async () => {
  const tournamentId = 'qor:CheckInDbCup00002';
  const page = await openEntries(tournamentId, ['Doubles', 'D', 'byp']);
  try {
    await enableFederation(page);
    await searchMara(page);
    await page.locator('app-search-field input').press('Enter');
    const card = page.locator('app-selected-checkin-players app-selected-checkin-db-player');
    await assertText(card.locator('.title'), 'Mara Lindqvist', WAIT);
    await assertText(card.locator('.not-local'), 'Not in your own players');
    await assertText(card.locator('app-db-player-tags .database'), 'ORVL');
    await assertText(page.locator('app-selected-checkin-players .placeholder .text'), 'Choose player 2');
  } finally {
    await page.close();
  }
});
