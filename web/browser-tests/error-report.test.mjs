import assert from 'node:assert/strict';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { strFromU8, unzipSync } from 'fflate';

import { assertEventually, assertText } from './support/eventually.mjs';
import { engineSession } from './support/node-engine.mjs';
import { useServedBuild } from './support/served-build.mjs';
import { withoutForcedLogin } from './support/served-config.mjs';
import { PASSWORD, signIn, signInPages, WAIT } from './support/sign-in-pages.mjs';

// Signed out the report is saved; signed in it goes to the stand-in's cloud service.
const served = useServedBuild({ standIns: true, appConfig: withoutForcedLogin });
const { confirmedUser } = signInPages(served);

const WELCOME_CHECKED = 'qor-welcome-dialog-checked';
const JWT = /eyJ[A-Za-z0-9_-]*\.[A-Za-z0-9_-]+\.[A-Za-z0-9_-]+/;
const SUPPORT_EMAIL = 'support@brackora.example';
const REPORT_FILE = /^\d{4}-\d{2}-\d{2}-brackora_3-report\.zip$/;
let folder;
let users = 0;
let downloads = 0;

before(async () => {
  folder = await mkdtemp(join(tmpdir(), 'error-report-'));
});

after(() => rm(folder, { recursive: true, force: true }));

const members = (bytes) =>
  Object.fromEntries(Object.entries(unzipSync(bytes)).map(([name, content]) => [name, strFromU8(content)]));

async function download(page, start) {
  const [file] = await Promise.all([page.waitForEvent('download', WAIT), start()]);
  const copy = join(folder, `download-${++downloads}`);
  await file.saveAs(copy);
  return { name: file.suggestedFilename(), bytes: new Uint8Array(await readFile(copy)) };
}

async function newPage(context = served.browser.context) {
  const page = await context.newPage();
  await page.addInitScript((key) => sessionStorage.setItem(key, 'true'), WELCOME_CHECKED);
  return page;
}

async function openReport(page) {
  await page.locator('app-sidebar app-sidebar-item[icon="bug_report"]').click();
  const dialog = page.locator('app-error-report-dialog');
  await dialog.waitFor(WAIT);
  return dialog;
}

async function describeAndSend(dialog, description) {
  await dialog.locator('qor-textarea textarea').fill(description);
  await dialog.locator('qor-button.send button').click();
}

// A signed-in user on the start page, with a small tournament imported and opened; the user's access token and
// password are what no report may carry.
async function signedInWithTournament() {
  const username = `reporter-${++users}`;
  await confirmedUser(username);
  const context = await served.newContext();
  const page = await newPage(context);
  await page.goto(new URL('/login', served.baseUrl).href);
  await signIn(page, username, PASSWORD);
  await page.waitForURL((url) => url.pathname === '/list', WAIT);
  const tournamentId = `qor:ReportCup${String(users).padStart(4, '0')}`;
  const path = join(folder, `${tournamentId.replace(/\W/g, '')}.json`);
  const session = await engineSession(tournamentId, { immediate: true });
  await session.manage('createTournament', ['table_soccer', { name: 'Report Cup' }, {}]);
  await session.manage('updateTournament', [{ name: 'Report Cup', startTime: new Date(2025, 4, 1, 10).toISOString() }]);
  await writeFile(path, JSON.stringify({ name: 'Report Cup', transactions: await session.persist('getNewTransactions', [true]) }));
  session.close();
  await page.keyboard.down('Alt');
  await page.locator('qor-hidden-dev-container qor-icon-button.dev-upload').click();
  await page.keyboard.up('Alt');
  await page.locator('app-import-tournament-dialog input.chooser').setInputFiles(path);
  await page.locator('app-tournament-table tr.tournament-row', { hasText: 'Report Cup' }).waitFor(WAIT);
  await page.goto(new URL(`/${tournamentId}`, served.baseUrl).href);
  await assertEventually(() => page.title(), 'Report Cup', WAIT);
  const identity = await page.evaluate(() => {
    const key = Object.keys(localStorage).find((name) => name.endsWith('.accessToken'));
    return { accessToken: localStorage.getItem(key), userId: JSON.parse(localStorage.getItem('qor_user'))._id };
  });
  return { page, context, tournamentId, ...identity };
}

const received = () => served.standIns.request(`${served.standIns.urls.apiLocalAdmin}/bug-reports`);

test('signed out, the report is saved as a ZIP of description, environment and log, with the last error', async () => {
  const page = await newPage();
  await page.goto(served.baseUrl);
  await page.locator('app-root > router-outlet').waitFor({ state: 'attached', ...WAIT });
  await page.evaluate(() => void Promise.reject('boom'));
  await page.locator('.qor-snackbar.error button', { hasText: 'Report problem' }).click(WAIT);
  const dialog = page.locator('app-error-report-dialog');
  await dialog.waitFor(WAIT);
  await assertText(dialog.locator('qor-button.send'), 'Download');
  assert.equal(await dialog.locator('qor-checkbox').count(), 0);

  const file = await download(page, () => describeAndSend(dialog, 'The list froze after the error.'));
  assert.match(file.name, REPORT_FILE);
  const files = members(file.bytes);
  assert.deepEqual(Object.keys(files).sort(), ['description.txt', 'environment.json', 'logs.txt']);
  assert.equal(files['description.txt'], 'The list froze after the error.');
  const environment = JSON.parse(files['environment.json']);
  assert.equal(files['environment.json'], JSON.stringify(environment, null, 2));
  assert.equal(environment.lastError.message, 'boom');
  assert.equal(environment.user, undefined);
  await assertText(dialog.locator('.outcome'), `The report has been saved. Please send the file by e-mail to ${SUPPORT_EMAIL}.`);
  assert.equal((await received()).length, 0);
  await page.close();
});

test('signed in with a tournament open, the report reaches the cloud service without any secret', async () => {
  const { page, context, tournamentId, accessToken, userId } = await signedInWithTournament();
  const backend = served.standIns.urls.backend;
  const call = async (path, body) => {
    const response = await fetch(`${backend}/table_soccer/user/${userId}${path}`, {
      method: 'POST',
      headers: { Authorization: accessToken, 'Content-Type': 'application/json' },
      body: JSON.stringify(body),
      signal: AbortSignal.timeout(10_000),
    });
    assert.equal(response.status, 200, await response.clone().text());
    return response.json();
  };
  const apiToken = await call('/api-token', { name: 'Scoreboard' });
  const webhookSecret = 'hook-secret-4711';
  await call('/webhooks', { name: 'Results', url: 'https://example.org/hook', authToken: webhookSecret });
  const secrets = [PASSWORD, webhookSecret, accessToken, ...Object.values(apiToken).filter((value) => typeof value === 'string' && value.length >= 16)];

  const before = (await received()).length;
  const dialog = await openReport(page);
  assert.equal(await dialog.locator('qor-checkbox input').isChecked(), true);
  await describeAndSend(dialog, 'The standings look wrong after round two.');
  await assertEventually(async () => /QOR-\d+/.test((await dialog.locator('.outcome').textContent()) ?? ''), true, WAIT);

  const reports = await received();
  assert.equal(reports.length, before + 1);
  const report = reports.at(-1);
  assert.deepEqual(
    { description: report.description, language: report.language, sport: report.sport, tournamentId: report.tournamentId },
    { description: 'The standings look wrong after round two.', language: 'en', sport: 'table_soccer', tournamentId },
  );
  assert.match(report.email, /^reporter-\d+@example\.org$/);
  assert.equal(report.appVersion, '3.0.0+9');
  assert.equal(JSON.parse(report.environment).tournamentId, tournamentId);
  const response = await fetch(`${served.standIns.urls.apiLocalAdmin}/bug-reports/${report.reportId}/report.zip`);
  const files = members(new Uint8Array(await response.arrayBuffer()));
  assert.deepEqual(Object.keys(files).sort(), ['description.txt', 'environment.json', 'logs.txt', 'tournament-dump.json']);
  const dumpText = files['tournament-dump.json'];
  assert.equal(dumpText.includes('\n'), false);
  const dump = JSON.parse(dumpText);
  assert.deepEqual(Object.keys(dump), ['name', 'meta', 'transactions']);
  assert.equal(dump.name, 'Report Cup');

  const sent = [...Object.values(files), JSON.stringify(report)];
  for (const text of sent) {
    assert.equal(JWT.test(text), false, 'no signed token is sent');
    for (const secret of secrets) assert.equal(text.includes(secret), false, `no secret is sent: ${secret.slice(0, 6)}…`);
  }
  await context.close();
});

test('an upload answered 500 saves the report and says that sending failed', async () => {
  const { page, context } = await signedInWithTournament();
  await context.route(`${served.standIns.urls.backend}/bug-reports`, (route) => route.fulfill({ status: 500, body: '{}' }));
  const dialog = await openReport(page);
  const file = await download(page, () => describeAndSend(dialog, 'Sending a report fails here.'));
  assert.match(file.name, REPORT_FILE);
  await assertEventually(
    async () => (await dialog.locator('.outcome').textContent())?.trim().startsWith('The report could not be sent, so it has been saved.'),
    true,
  );
  await context.close();
});
