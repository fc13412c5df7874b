import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import { assertEventually } from './support/eventually.mjs';
import { pageWithStoredRows } from './support/local-store.mjs';
import { engineSession, storedRow } from './support/node-engine.mjs';
import { useServedBuild } from './support/served-build.mjs';
import { withoutForcedLogin } from './support/served-config.mjs';

const served = useServedBuild({ standIns: true, appConfig: withoutForcedLogin });

const MACHINE = 'PrintingMachine000001';
const WAIT = { timeout: 30_000 };
const COLUMNS = {
  columns: [
    { _id: 'points', sort: true, visible: true },
    { _id: 'matches', sort: false, visible: true },
  ],
  direction: 'ltr',
  hidePaused: false,
  hideRemoved: true,
};
const folder = mkdtempSync(path.join(tmpdir(), 'printing-'));

/** A running tournament whose one Swiss discipline has drawn its first round, the first matches on `courts` tables. */
async function runningSwissRows(tournamentId, { players: count = 14, courts = 0 } = {}) {
  const session = await engineSession(tournamentId, { immediate: true });
  await session.manage('createTournament', ['table_soccer', { name: 'Print Cup' }, {}]);
  await session.manage('prepareForCheckIn', [0]);
  const discipline = await session.manage('addDisciplineWithStage', ['Singles', 'S', 'Main', 'single', 'swiss', {}, COLUMNS, {}]);
  const players = Array.from({ length: count }, (_, n) => ({ _id: `P${n + 1}`, type: 'player', firstName: 'Player', lastName: String(n + 1) }));
  await session.manage('addEntriesToDiscipline', [players, discipline._id]);
  const [stage] = await session.read('stagesByDiscipline', [discipline._id]);
  await session.manage('startStages', [[stage._id], { skipGroupCreation: true }]);
  if (courts > 0) {
    await session.manage('addCourts', [courts]);
    await session.manage('announceAllMatches', []);
  }
  const transactions = await session.persist('getNewTransactions', [true]);
  session.close();
  return transactions.map((transaction) => storedRow(transaction, MACHINE));
}

// Every object address the page makes, so that the test can read the PDF the product hands to its window.
function rememberObjectAddresses() {
  const create = URL.createObjectURL.bind(URL);
  URL.createObjectURL = (blob) => {
    const address = create(blob);
    window.__objectAddresses = [...(window.__objectAddresses ?? []), address];
    return address;
  };
}

async function lastPdf(page, name) {
  const base64 = await page.evaluate(async () => {
    const address = window.__objectAddresses.at(-1);
    const bytes = new Uint8Array(await (await fetch(address)).arrayBuffer());
    let text = '';
    for (const byte of bytes) text += String.fromCharCode(byte);
    return btoa(text);
  });
  const file = path.join(folder, `${name}.pdf`);
  writeFileSync(file, Buffer.from(base64, 'base64'));
  const pages = Number(/Pages:\s+(\d+)/.exec(execFileSync('pdfinfo', [file], { encoding: 'utf8' }))[1]);
  return { pages, text: execFileSync('pdftotext', ['-layout', file, '-'], { encoding: 'utf8' }) };
}

async function openPrintDialog(page, tournamentId) {
  await page.goto(`${served.baseUrl}${tournamentId}/messages`);
  await page.locator('app-messages app-tournament-overflow-menu qor-icon-button button').click();
  await page.locator('.tournament-overflow-menu button[data-label="TOURNAMENT-MENU-PRINT"]').click();
  const dialog = page.locator('app-print-dialog');
  await dialog.waitFor(WAIT);
  return dialog;
}

test('the print dialog from the overflow menu makes score sheets and standings, and says when there is nothing', async () => {
  const tournamentId = 'qor:PrintCup000000001';
  const rows = await runningSwissRows(tournamentId);
  const page = await pageWithStoredRows(served, { database: 'qor-database-anonymous', rows, machineId: MACHINE, beforeLoad: rememberObjectAddresses });
  const popups = [];
  page.on('popup', (popup) => popups.push(popup));
  try {
    const dialog = await openPrintDialog(page, tournamentId);
    const generate = dialog.locator('qor-button.generate button');

    // Only active, and no match is on a table: a toast and no window.
    await generate.click();
    const toasts = () => page.locator('.qor-snackbar').allTextContents().then((texts) => texts.join(' '));
    await assertEventually(() => toasts().then((text) => text.includes('Nothing to print for this selection.')), true, WAIT);
    assert.equal(popups.length, 0);

    await dialog.locator('qor-checkbox.only-active input').click();
    await generate.click();
    await assertEventually(() => page.evaluate(() => window.__objectAddresses?.length ?? 0), 1, WAIT);
    assert.equal(popups.length, 1);
    const sheets = await lastPdf(page, 'score-sheets');
    assert.equal(sheets.pages, 3);
    for (const text of ['Print Cup', 'Main - Round 1', 'Team 1', 'Team 2', 'Score', 'Signature Team 1', 'Signature Team 2']) {
      assert.ok(sheets.text.includes(text), `${text} in\n${sheets.text}`);
    }
    // The dialog stays open for the next document.
    await dialog.locator('qor-tab[data-tab="standings"]').click();
    await generate.click();
    await assertEventually(() => page.evaluate(() => window.__objectAddresses.length), 2, WAIT);
    const standings = await lastPdf(page, 'standings');
    assert.equal(standings.pages, 1);
    for (const text of ['Print Cup', '#', 'Name', 'Player', 'Pts', 'M']) assert.ok(standings.text.includes(text), `${text} in\n${standings.text}`);
    assert.match(standings.text, /\d{1,2}\.? \S+ 20\d\d|\S+ \d{1,2}, 20\d\d/);
  } finally {
    for (const popup of popups) await popup.close();
    await page.close();
  }
});

test('matches on tables: the list in table order 1, 2 … 10, the match without table last; the sheets name the table', async () => {
  const tournamentId = 'qor:PrintCup000000002';
  const rows = await runningSwissRows(tournamentId, { players: 22, courts: 10 });
  const page = await pageWithStoredRows(served, { database: 'qor-database-anonymous', rows, machineId: MACHINE, beforeLoad: rememberObjectAddresses });
  const popups = [];
  page.on('popup', (popup) => popups.push(popup));
  try {
    const dialog = await openPrintDialog(page, tournamentId);
    const generate = dialog.locator('qor-button.generate button');
    await dialog.locator('qor-tab[data-tab="matches"]').click();
    await generate.click();
    await assertEventually(() => page.evaluate(() => window.__objectAddresses?.length ?? 0), 1, WAIT);
    const tables = (text) => text.split('\n').map((line) => /^\s*(\d+)\s+\S/.exec(line)?.[1]).filter(Boolean);
    const active = await lastPdf(page, 'active-matches');
    assert.deepEqual(tables(active.text), ['1', '2', '3', '4', '5', '6', '7', '8', '9', '10']);

    await dialog.locator('qor-checkbox.only-active input').click();
    await generate.click();
    await assertEventually(() => page.evaluate(() => window.__objectAddresses.length), 2, WAIT);
    const round = await lastPdf(page, 'round-matches');
    assert.ok(round.text.includes('Main - Round 1'), round.text);
    // Ten on tables, then the one without: its row starts with its home name.
    assert.deepEqual(tables(round.text), ['1', '2', '3', '4', '5', '6', '7', '8', '9', '10']);
    const listed = round.text.split('\n').filter((line) => line.includes(' vs '));
    assert.equal(listed.length, 11);
    assert.doesNotMatch(listed.at(-1), /^\s*\d+\s/);

    await dialog.locator('qor-tab[data-tab="score-sheets"]').click();
    await dialog.locator('qor-checkbox.only-active input').click();
    await generate.click();
    await assertEventually(() => page.evaluate(() => window.__objectAddresses.length), 3, WAIT);
    const sheets = await lastPdf(page, 'table-sheets');
    assert.equal(sheets.pages, 4);
    assert.ok(sheets.text.includes('Main - Round 1 - Table: 10'), sheets.text);
  } finally {
    for (const popup of popups) await popup.close();
    await page.close();
  }
});

/** A running tournament of one stage with the two named groups "A" and "B" of four players each. */
async function twoGroupRows(tournamentId) {
  const session = await engineSession(tournamentId, { immediate: true });
  await session.manage('createTournament', ['table_soccer', { name: 'Group Cup' }, {}]);
  await session.manage('prepareForCheckIn', [0]);
  const discipline = await session.manage('addDisciplineWithStage', ['Singles', 'S', 'Main', 'single', 'poules', {}, COLUMNS, {}]);
  const players = Array.from({ length: 8 }, (_, n) => ({ _id: `P${n + 1}`, type: 'player', firstName: 'Player', lastName: String(n + 1) }));
  await session.manage('addEntriesToDiscipline', [players, discipline._id]);
  const [stage] = await session.read('stagesByDiscipline', [discipline._id]);
  for (const [name, members] of [['A', ['P1', 'P2', 'P3', 'P4']], ['B', ['P5', 'P6', 'P7', 'P8']]]) {
    const group = await session.manage('addGroup', [discipline._id, stage._id, name, {}, 'round_robin']);
    await session.manage('assignEntriesToGroup', [members, stage._id, group._id]);
  }
  await session.manage('startStages', [[stage._id], { skipGroupCreation: true }]);
  const transactions = await session.persist('getNewTransactions', [true]);
  session.close();
  return transactions.map((transaction) => storedRow(transaction, MACHINE));
}

test('the standings of two groups: one page each, headed "Group A" and "Group B"', async () => {
  const tournamentId = 'qor:PrintCup000000003';
  const rows = await twoGroupRows(tournamentId);
  const page = await pageWithStoredRows(served, { database: 'qor-database-anonymous', rows, machineId: MACHINE, beforeLoad: rememberObjectAddresses });
  const popups = [];
  page.on('popup', (popup) => popups.push(popup));
  try {
    const dialog = await openPrintDialog(page, tournamentId);
    await dialog.locator('qor-tab[data-tab="standings"]').click();
    await dialog.locator('qor-button.generate button').click();
    await assertEventually(() => page.evaluate(() => window.__objectAddresses?.length ?? 0), 1, WAIT);
    const standings = await lastPdf(page, 'group-standings');
    assert.equal(standings.pages, 2);
    const [first, second] = standings.text.split('\f');
    assert.match(first, /Group A/);
    assert.match(second, /Group B/);
    assert.ok(first.includes('Player 1') && !first.includes('Player 5'), first);
  } finally {
    for (const popup of popups) await popup.close();
    await page.close();
  }
});
