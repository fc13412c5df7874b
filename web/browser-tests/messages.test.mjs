import assert from 'node:assert/strict';
import { test } from 'node:test';

import { assertEventually } from './support/eventually.mjs';
import { pageWithStoredRows } from './support/local-store.mjs';
import { engineSession, storedRow } from './support/node-engine.mjs';
import { useServedBuild } from './support/served-build.mjs';
import { PASSWORD, signIn, signInPages, storedUser, WAIT } from './support/sign-in-pages.mjs';

const served = useServedBuild({ standIns: true });
const { confirmedUser } = signInPages(served);

const MACHINE = 'MessagesMachine000001';
const TOURNAMENT = 'qor:MessagesCup00001';
const COLUMNS = { columns: [{ _id: 'points', sort: true, visible: true }], direction: 'ltr', hidePaused: false, hideRemoved: true };

/** A tournament of two players in singles and their team in doubles. */
async function tournamentRows() {
  const session = await engineSession(TOURNAMENT, { immediate: true });
  await session.manage('createTournament', ['table_soccer', { name: 'Messages Cup' }, {}]);
  await session.manage('prepareForCheckIn', [0]);
  const singles = await session.manage('addDisciplineWithStage', ['Singles', 'S', 'Main', 'single', 'swiss', {}, COLUMNS, {}]);
  const doubles = await session.manage('addDisciplineWithStage', ['Doubles', 'D', 'Main', 'byp', 'swiss', {}, COLUMNS, {}]);
  const player = (id, firstName) => ({ _id: id, type: 'player', firstName, lastName: 'Lee' });
  await session.manage('addEntriesToDiscipline', [[player('ann', 'Ann'), player('bob', 'Bob')], singles._id]);
  await session.manage('addEntriesToDiscipline', [[{ _id: 'ann_bob', type: 'team', players: ['ann', 'bob'] }], doubles._id]);
  const [stage] = await session.read('stagesByDiscipline', [doubles._id]);
  const transactions = await session.persist('getNewTransactions', [true]);
  session.close();
  return { rows: transactions.map((transaction) => storedRow(transaction, MACHINE)), doublesStage: stage._id };
}

const messages = async () => {
  const reply = await fetch(`${served.standIns.urls.apiLocalAdmin}/messages?tournamentId=${encodeURIComponent(TOURNAMENT)}`);
  return reply.json();
};

test('a message to a team and one to all reach the cloud service; a failure keeps the text', async () => {
  const username = 'messenger';
  await confirmedUser(username);
  const context = await served.newContext();
  const login = await context.newPage();
  await login.addInitScript(() => sessionStorage.setItem('qor-welcome-dialog-checked', 'true'));
  await login.goto(new URL('/login', served.baseUrl).href);
  await signIn(login, username, PASSWORD);
  await login.waitForURL((url) => url.pathname === '/list', WAIT);
  const user = await storedUser(login);
  const accessToken = await login.evaluate(() =>
    Object.entries(localStorage).find(([key]) => key.endsWith('.accessToken'))?.[1],
  );
  const created = await fetch(`${served.standIns.urls.backend}/table_soccer/user/${encodeURIComponent(user._id)}/result/page`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', Authorization: accessToken },
    body: JSON.stringify({ slug: 'messenger_cup', name: 'Messenger Cup' }),
  });
  assert.equal(created.status, 200);
  await login.close();

  const { rows, doublesStage } = await tournamentRows();
  const page = await pageWithStoredRows({ ...served, browser: { context } }, { database: `qor-database-${user._id}`, rows, machineId: MACHINE });
  const requests = [];
  page.on('request', (request) => {
    if (request.url().endsWith('/message')) requests.push(request.headers()['authorization']);
  });
  try {
    await page.goto(`${served.baseUrl}${TOURNAMENT}/messages`);
    const form = page.locator('app-messages qor-form-area');
    await form.waitFor(WAIT);
    const recipient = form.locator('qor-autocomplete input');
    const title = form.locator('qor-text-field.title input');
    const text = form.locator('qor-textarea textarea');
    const send = form.locator('qor-button.send button');
    await assertEventually(() => title.inputValue(), 'Announcement from the tournament organizers', WAIT);

    const choose = async (label) => {
      await recipient.fill('');
      await recipient.fill(label);
      await page.locator('.suggestions li', { hasText: label }).first().click();
    };
    await choose('Ann Lee / Bob Lee');
    await text.fill('Please come to table 4.');
    await send.click();
    await assertEventually(() => messages().then((list) => list.length), 1, WAIT);
    await assertEventually(() => Promise.all([recipient.inputValue(), title.inputValue(), text.inputValue()]), ['', '', ''], WAIT);
    const [toTeam] = await messages();
    assert.deepEqual(toTeam.body, {
      slug: 'messenger_cup',
      tournamentId: TOURNAMENT,
      stageId: doublesStage,
      entryIds: ['ann', 'bob'],
      title: 'Announcement from the tournament organizers',
      message: 'Please come to table 4.',
    });

    await choose('All');
    await title.fill('Lunch');
    await text.fill('Lunch is served now.');
    await send.click();
    await assertEventually(() => messages().then((list) => list.length), 2, WAIT);
    assert.deepEqual((await messages())[1].body, { slug: 'messenger_cup', title: 'Lunch', message: 'Lunch is served now.', tournamentId: TOURNAMENT, stageId: '' });
    assert.equal(requests.length, 2);
    assert.ok(requests.every((header) => typeof header === 'string' && header.length > 20));

    // The service is away: the text stays and the toast says so.
    await served.standIns.stop();
    await choose('All');
    await title.fill('Again');
    await text.fill('Lunch is served again.');
    await send.click();
    await assertEventually(() => page.locator('.qor-snackbar').allTextContents().then((texts) => texts.join(' ').includes('Could not send message')), true, WAIT);
    assert.equal(await text.inputValue(), 'Lunch is served again.');
    await served.standIns.start();
    assert.equal((await messages()).length, 2);
  } finally {
    await page.close();
    await context.close();
  }
});
