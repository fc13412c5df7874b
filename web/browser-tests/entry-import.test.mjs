import assert from 'node:assert/strict';
import { after, test } from 'node:test';

import { assertEventually, assertText } from './support/eventually.mjs';
import { pageWithStoredRows, storedRowCount } from './support/local-store.mjs';
import { engineSession, storedRow } from './support/node-engine.mjs';
import { signedInOrvlMember } from './support/orvl-member.mjs';
import { useServedBuild } from './support/served-build.mjs';
import { signInPages, WAIT } from './support/sign-in-pages.mjs';

// The entries page's imports for a signed-in orvl member with the federation database enabled (seeded with
// Mara Lindqvist as record 1001, national id S-1001), on the served build with the stand-ins.
const served = useServedBuild({ standIns: true });
const { confirmedUser } = signInPages(served);

const MACHINE = 'ImportMachine00000001';
const COLUMNS = { columns: [], direction: 'rtl', hidePaused: false, hideRemoved: false };
const SINGLES = ['Singles', 'S', 'single'];

let context;
let user;

// Signed in once, by the first test that needs it: the served build's own set-up runs first.
let signedIn;
const signInOnce = () =>
  (signedIn ??= signedInOrvlMember(served, confirmedUser, 'importer', { groups: ['vmr'] }).then((member) => {
    ({ context, user } = member);
  }));

after(() => context?.close());

async function tournamentRows(tournamentId, disciplines, settings = {}) {
  const session = await engineSession(tournamentId, { immediate: true });
  await session.manage('createTournament', ['table_soccer', { name: 'Import Cup' }, {}]);
  await session.manage('prepareForCheckIn', [0]);
  for (const [name, shortName, entryType, size] of disciplines) {
    await session.manage('addDisciplineWithStage', [name, shortName, 'Main', entryType, 'swiss', size ? { numPlayersPerTeam: size } : {}, COLUMNS, {}]);
  }
  if (settings.preRegistration) {
    await session.manage('updateTournamentSettings', [settings]);
    await session.manage('switchToPreRegistration', []);
  }
  const transactions = await session.persist('getNewTransactions', [true]);
  session.close();
  return transactions.map((transaction) => storedRow(transaction, MACHINE));
}

const database = () => `qor-database-${user._id}`;

async function openEntries(tournamentId, disciplines = [SINGLES], settings = {}) {
  await signInOnce();
  for (const left of context.pages()) await left.close();
  const rows = await tournamentRows(tournamentId, disciplines, settings);
  const page = await pageWithStoredRows({ ...served, browser: { context } }, { database: database(), rows, machineId: MACHINE });
  await page.goto(`${served.baseUrl}${tournamentId}/entries`);
  await page.locator('app-check-in qor-icon-button.import-entries button').waitFor(WAIT);
  return page;
}

const dialogOf = (page) => page.locator('app-import-entries-dialog');
const listNames = (page) =>
  page.locator('app-check-in-entry-list .row app-entry-name').evaluateAll((names) => names.map((name) => name.textContent.replace(/\s+/g, ' ').trim()));

async function openImport(page) {
  await page.locator('app-check-in qor-icon-button.import-entries button').click();
  const dialog = dialogOf(page);
  await assertEventually(() => dialog.getAttribute('data-step'), 'input', WAIT);
  return dialog;
}

const CSV = 'Vorname;Nachname;Verein\nMara;Lindqvist;TFC Nordhafen\nTilde;Ek;SV Süd\n"Ulf";"Nord";\nIda;Sund;TFC\n';

test('a CSV of four rows links Mara Lindqvist to the federation record and checks in four entries', async () => {
  const tournamentId = 'qor:ImportCsvCup0001';
  const page = await openEntries(tournamentId);
  try {
    const dialog = await openImport(page);
    await assertEventually(() => dialog.locator('qor-dialog-header').textContent().then((shown) => shown.includes('Import entries') && shown.includes('Check-in')), true, WAIT);
    await dialog.locator('qor-tab.csv-tab').click();
    await dialog.locator('input.chooser').setInputFiles({ name: 'players.csv', mimeType: 'text/csv', buffer: Buffer.from(CSV) });
    await assertEventually(() => dialog.getAttribute('data-step'), 'mapping', WAIT);
    await assertEventually(() => dialog.locator('app-csv-column-mapping tbody tr').count(), 4, WAIT);
    await dialog.locator('qor-button.next button').click();
    await assertEventually(() => dialog.getAttribute('data-step'), 'review', WAIT);

    const mara = dialog.locator('app-import-review-table tr[data-row="row-0"]');
    // The federation list may arrive after the rows: they are linked again then.
    await assertText(mara.locator('.id'), '(S-1001)', { timeout: 60_000 });
    await assertText(mara.locator('.name'), 'Mara Lindqvist');
    const names = await dialog.locator('app-import-review-table .player .name').allTextContents();
    assert.deepEqual(names.map((name) => name.trim()), ['Mara Lindqvist', 'Tilde Ek', 'Ulf Nord', 'Ida Sund']);
    await dialog.locator('qor-button.next button').click();
    await assertEventually(() => dialogOf(page).count(), 0, WAIT);
    await assertEventually(() => listNames(page).then((shown) => [...shown].sort()), ['Ida Sund', 'Mara Lindqvist', 'Tilde Ek', 'Ulf Nord'], WAIT);
  } finally {
    await page.close();
  }
});

test('a row with an unknown id blocks the import until its link is removed', async () => {
  const tournamentId = 'qor:ImportTextCup001';
  const page = await openEntries(tournamentId);
  try {
    const dialog = await openImport(page);
    await dialog.locator('qor-textarea textarea').fill('#ZZZ Anna\nBo Berg');
    await dialog.locator('qor-button.next button').click();
    await assertEventually(() => dialog.getAttribute('data-step'), 'review', WAIT);
    const anna = dialog.locator('tr[data-row="row-0"]');
    await assertText(anna.locator('.not-found .text'), 'No player with id ZZZ', WAIT);
    await assertText(anna.locator('.issue[data-issue="unresolved-link"] .text'), 'Please resolve the database link first');
    const next = dialog.locator('qor-button.next button');
    // The blocking row is left out; ticking it makes the import impossible.
    assert.equal(await anna.locator('input[type="checkbox"]').isChecked(), false);
    await anna.locator('input[type="checkbox"]').click();
    await assertEventually(() => next.isDisabled(), true, WAIT);

    await anna.locator('qor-icon-button.unlink button').click();
    await assertEventually(() => anna.locator('.issue').count(), 0, WAIT);
    await assertEventually(() => next.isDisabled(), false, WAIT);
    await next.click();
    await assertEventually(() => listNames(page).then((shown) => [...shown].sort()), ['Anna', 'Bo Berg'], WAIT);
  } finally {
    await page.close();
  }
});

test('in pre-registration the import pre-registers the rows, each one for itself', async () => {
  const tournamentId = 'qor:ImportPreReg0001';
  const page = await openEntries(tournamentId, [SINGLES], { preRegistration: true });
  try {
    await assertEventually(() => new URL(page.url()).pathname, `/${tournamentId}/entries/pre-registration`, WAIT);
    const dialog = await openImport(page);
    await assertEventually(() => dialog.locator('qor-dialog-header').textContent().then((shown) => shown.includes('Pre-registration')), true, WAIT);
    await dialog.locator('qor-textarea textarea').fill('Ann Lee; Bo Berg; Cy Dunn');
    await dialog.locator('qor-button.next button').click();
    await assertEventually(() => dialog.getAttribute('data-step'), 'review', WAIT);
    await dialog.locator('qor-button.next button').click();
    const names = () =>
      page.locator('app-pre-registration-entry-list .row app-entry-name').evaluateAll((shown) => shown.map((name) => name.textContent.replace(/\s+/g, ' ').trim()).sort());
    await assertEventually(names, ['Ann Lee', 'Bo Berg', 'Cy Dunn'], WAIT);
  } finally {
    await page.close();
  }
});

const text = (value) => Buffer.from(value);
function randomBytes(length) {
  const out = Buffer.alloc(length);
  let state = 11;
  for (let at = 0; at < length; at++) {
    state = (state * 1103515245 + 12345) % 2 ** 31;
    out[at] = state >> 16;
  }
  return out;
}

const HOSTILE = [
  ['empty.csv', Buffer.alloc(0), 'No entries found.'],
  ['blanks.csv', text('  \n ; ;\r\n'), 'No entries found.'],
  ['header.csv', text('Vorname;Nachname;E-Mail\n'), 'The file holds only a header row.'],
  ['big.csv', text('Anna Alpha\n'.repeat(600_000)), 'The file is larger than 5 MB. Nothing was imported.'],
  ['rows.csv', text(Array.from({ length: 5_001 }, (_, at) => `Player ${at}`).join('\n')), 'More than 5,000 rows. Nothing was imported.'],
  ['cell.csv', text(`Name\n${'x'.repeat(300)}\n`), 'A value is longer than 200 characters. Nothing was imported.'],
  ['line.csv', text('x'.repeat(2 * 1024 * 1024)), 'A value is longer than 200 characters. Nothing was imported.'],
  ['picture.csv', Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 0x0d]), randomBytes(2_000)]), 'This is not a text file. Nothing was imported.'],
  ['random.csv', randomBytes(4_096), 'This is not a text file. Nothing was imported.'],
];

test('hostile files each give their one error, stay on the input step and change nothing; odd encodings give clean names', async () => {
  const tournamentId = 'qor:ImportHostile001';
  const page = await openEntries(tournamentId);
  try {
    const dialog = await openImport(page);
    await dialog.locator('qor-tab.csv-tab').click();
    const before = await storedRowCount(page, database(), tournamentId);
    for (const [name, buffer, message] of HOSTILE) {
      await dialog.locator('input.chooser').setInputFiles({ name, mimeType: 'text/csv', buffer });
      await assertText(dialog.locator('.input-error .text'), message, WAIT);
      assert.equal(await dialog.getAttribute('data-step'), 'input', name);
      assert.equal(await dialog.locator('.file-chip').count(), 0, name);
    }
    assert.equal(await storedRowCount(page, database(), tournamentId), before);

    // UTF-16 without a byte-order mark, then bidi controls and a formula: plain names.
    const names = dialog.locator('app-import-review-table .player .name');
    const review = async (name, buffer, expected) => {
      await dialog.locator('input.chooser').setInputFiles({ name, mimeType: 'text/csv', buffer });
      await assertEventually(() => dialog.getAttribute('data-step'), 'mapping', WAIT);
      await dialog.locator('qor-button.next button').click();
      await assertEventually(() => names.allTextContents().then((shown) => shown.map((text) => text.trim())), expected, WAIT);
      // Shown as text, never as a link.
      assert.equal(await dialog.locator('app-import-review-table a').count(), 0);
      await dialog.locator('qor-button.back button').click();
      await dialog.locator('qor-button.back button').click();
      await assertEventually(() => dialog.getAttribute('data-step'), 'input', WAIT);
      await dialog.locator('qor-icon-button.remove-file button').click();
    };
    await review('utf16.csv', Buffer.from('Name\r\nZoe Ek\r\nJan Berg\r\n', 'utf16le'), ['Zoe Ek', 'Jan Berg']);
    await review('odd.csv', Buffer.from('Name\n\u202EZoe\u202C Ek\u2066\n=HYPERLINK("http://x.example")\n'), ['Zoe Ek', '=HYPERLINK("http://x.example")']);
  } finally {
    await page.close();
  }
});

const TEAMS = ['Firmen', 'F', 'team_name'];
const MIXED = ['Mixed Teams', 'M', 'team_name'];
const registrationDialog = (page) => page.locator('app-import-registrations-dialog');

// After an import the first synchronisation of a tournament made before sign-in ends in a full one, and the
// tournament reloads: a dialog loading just then reads a closed tournament and says it failed. Once the reload is
// through, the dialog opened again loads.
async function openRegistrations(page) {
  const dialog = registrationDialog(page);
  for (let attempt = 1; ; attempt += 1) {
    await page.locator('app-check-in qor-icon-button.import-registrations button').click();
    await assertEventually(() => dialog.getAttribute('data-state').then((state) => state !== 'loading' && state !== null), true, WAIT);
    if ((await dialog.getAttribute('data-state')) === 'loaded' || attempt === 2) break;
    await dialog.locator('qor-button.cancel button').click();
    await assertEventually(() => dialog.count(), 0, WAIT);
  }
  await assertEventually(() => dialog.getAttribute('data-state'), 'loaded', WAIT);
  return dialog;
}

const groupTexts = (dialog, name) =>
  dialog.locator(`section[data-group="${name}"]`).evaluate((section) =>
    [...section.querySelectorAll('h3, .found, .found-new, .discipline .shown')].map((part) => part.textContent.trim()),
  );

test('the registration service: companies and mixed into their disciplines, nothing new the second time', async () => {
  const tournamentId = 'qor:ImportRegCup0001';
  const page = await openEntries(tournamentId, [TEAMS, MIXED]);
  try {
    let dialog = await openRegistrations(page);
    assert.deepEqual(await groupTexts(dialog, 'companies'), ['companies', '5 registrations found', '5 of them new', '']);
    assert.deepEqual(await groupTexts(dialog, 'mixed'), ['mixed', '3 registrations found', '3 of them new', 'Mixed Teams']);
    await dialog.locator('section[data-group="companies"] qor-select button.trigger').click();
    await page.locator('.cdk-overlay-pane [role="option"]', { hasText: 'Firmen' }).click();
    await assertEventually(() => groupTexts(dialog, 'companies').then((texts) => texts[3]), 'Firmen', WAIT);
    await dialog.locator('qor-button.import button').click();
    await assertEventually(() => registrationDialog(page).count(), 0, WAIT);
    const teams = ['Café Quadrat', 'Freunde des Tischfußballs', 'Gäste aus Lyon', 'Hafenbräu Kickers', 'Mixed Doubles Altstadt', 'Nordlicht Versicherung', 'Stadtwerke Ostufer', 'Werkstatt Weber & Söhne'];
    await assertEventually(() => listNames(page).then((names) => [...names].sort()), teams, WAIT);

    dialog = await openRegistrations(page);
    assert.deepEqual((await groupTexts(dialog, 'companies')).slice(0, 3), ['companies', '5 registrations found', '0 of them new']);
    assert.deepEqual((await groupTexts(dialog, 'mixed')).slice(0, 3), ['mixed', '3 registrations found', '0 of them new']);
    await dialog.locator('qor-button.cancel button').click();
  } finally {
    await page.close();
  }
});

test('a malformed reply of the registration service shows the error and adds nothing', async () => {
  const tournamentId = 'qor:ImportRegBad0001';
  await signInOnce();
  const scripted = await fetch(`${served.standIns.urls.registrationsLocalAdmin}/registrations/${encodeURIComponent(tournamentId)}`, {
    method: 'PUT',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify([{ _id: 'reg-1', type: 'team', name: 'Fine' }, { _id: '', type: 'team', name: 'No id' }]),
  });
  assert.equal(scripted.status, 200);
  const page = await openEntries(tournamentId, [TEAMS, MIXED]);
  try {
    const before = await storedRowCount(page, database(), tournamentId);
    await page.locator('app-check-in qor-icon-button.import-registrations button').click();
    const dialog = registrationDialog(page);
    await assertEventually(() => dialog.getAttribute('data-state'), 'failed', WAIT);
    await assertText(dialog.locator('.registrations-error .text'), 'The registrations could not be loaded. Nothing was imported.');
    assert.equal(await dialog.locator('section.group').count(), 0);
    assert.equal(await dialog.locator('qor-button.import button').isDisabled(), true);
    await dialog.locator('qor-button.cancel button').click();
    assert.equal(await storedRowCount(page, database(), tournamentId), before);
  } finally {
    await page.close();
  }
});
