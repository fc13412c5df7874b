import assert from 'node:assert/strict';
import { test } from 'node:test';

import { dataHarnessBuild, openHarness } from './support/data-harness-build.mjs';
import { useServedBuild } from './support/served-build.mjs';

// The user's document database and the player databases on the data harness: devices of one stand-in user, each a
// browser profile of its own and signed in, replicating with the stand-in document-database server.
const served = useServedBuild({ standIns: true, build: dataHarnessBuild });
const ORVL = 'playerdb-table_soccer-orvl';
const PASSWORD = 'Userdb-pass-1234';
const WAIT = 15_000;

const account = (username, groups = []) => ({ username, email: `${username}@example.org`, temporary: 'Userdb-temp-1234', groups });
const USER = account('userdb-user');
const MEMBER = account('userdb-member', ['orvl']);
const ADMIN = account('userdb-admin', ['admin']);

// Polls the page until `read` (evaluated there with `arg`) answers something `done` accepts; answers it.
async function waitFor(page, read, arg, done, what, timeout = WAIT) {
  const until = Date.now() + timeout;
  for (;;) {
    const value = await page.evaluate(read, arg);
    if (done(value)) return value;
    if (Date.now() > until) throw new Error(`${what}: still ${JSON.stringify(value)}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

async function createAccount({ username, email, temporary, groups }) {
  await served.standIns.localAdmin('/users', { method: 'POST', body: { username, email, temporaryPassword: temporary, groups } });
}

// A device of the account on a browser profile of its own: the first one sets the password the pool asks for.
async function device(profile, user, { first = false, userIdOverride } = {}) {
  const { context } = await served.openProfile(profile);
  const page = await openHarness(context, served.baseUrl);
  const signedIn = await page.evaluate(
    ({ user, password, first, userIdOverride }) =>
      first
        ? window.dataHarness.authentication.sendForcedPassword(user.username, user.temporary, password)
        : window.dataHarness.authentication.login(user.username, password, userIdOverride),
    { user, password: PASSWORD, first, userIdOverride },
  );
  assert.equal(signedIn, true);
  await page.evaluate(() => window.dataHarness.userDb.whenSwitched());
  return { context, page };
}

const userIdOf = (page) => page.evaluate(() => window.dataHarness.authentication.user()._id);

const settingsOf = (page) => page.evaluate(() => window.dataHarness.userDb.userSettings());

function savePlayer(page, player) {
  return page.evaluate((player) => window.dataHarness.userDb.savePlayer(player), {
    tags: [],
    categories: [],
    refs: [],
    source: 'local',
    ...player,
  });
}

// In the page: the player as the device's local database holds it, with its conflicting revisions.
async function storedPlayerIn(id) {
  const harness = window.dataHarness;
  return harness.documentDatabases(`userdb-${harness.authentication.user()._id}`, {}).get(id, { conflicts: true });
}

const storedPlayer = (page, id) => page.evaluate(storedPlayerIn, id);

const playerNamed = (page, id, firstName) =>
  waitFor(
    page,
    (id) => window.dataHarness.userDb.players().find((player) => player._id === id),
    id,
    (player) => player?.firstName === firstName,
    `player ${id} as ${firstName}`,
  );

// P and Q: two devices of USER; made at the first test that needs them.
let devicesReady;
function devices() {
  devicesReady ??= (async () => {
    await createAccount(USER);
    const p = await device('p', USER, { first: true });
    const q = await device('q', USER);
    return { p, q };
  })();
  return devicesReady;
}

test('settings written on one device reach the other, and signing out and in keeps the local documents', async () => {
  const { p, q } = await devices();
  await waitFor(q.page, () => window.dataHarness.userDb.userSettingsLoaded(), null, Boolean, 'settings loaded on Q');
  const started = Date.now();
  await p.page.evaluate(() => window.dataHarness.userSettings.setTheme('dark'));
  await waitFor(q.page, () => window.dataHarness.userDb.userSettings().theme, null, (theme) => theme === 'dark', 'theme on Q', 5_000);
  assert.ok(Date.now() - started < 5_000, `the settings took ${Date.now() - started} ms`);

  const saved = await savePlayer(q.page, { _id: 'player-KEEP', firstName: 'Kept' });
  assert.equal(saved.sport, 'table_soccer');
  await q.page.evaluate(() => window.dataHarness.authentication.logout());
  assert.deepEqual(await settingsOf(q.page), { enabledPlayerDatabases: [], theme: 'system', anonymous: true });
  assert.deepEqual(await q.page.evaluate(() => window.dataHarness.userDb.players()), []);

  // Signed in again with the document-database server out of reach: what Q shows comes from its own copy.
  await q.context.route(`${served.standIns.urls.couchDb}/**`, (route) => route.abort());
  const signedIn = await q.page.evaluate(
    ({ user, password }) => window.dataHarness.authentication.login(user.username, password),
    { user: USER, password: PASSWORD },
  );
  assert.equal(signedIn, true);
  await playerNamed(q.page, 'player-KEEP', 'Kept');
  await waitFor(q.page, () => window.dataHarness.userDb.userSettings().theme, null, (theme) => theme === 'dark', 'theme kept on Q');
  await q.context.unroute(`${served.standIns.urls.couchDb}/**`);
});

test('a player edited on both devices while the server was away ends as the later edit on both, without a conflict', async () => {
  const { p, q } = await devices();
  await savePlayer(p.page, { _id: 'player-BOTH', firstName: 'First' });
  await playerNamed(q.page, 'player-BOTH', 'First');

  await served.standIns.stop();
  const [onP, onQ] = [await storedPlayer(p.page, 'player-BOTH'), await storedPlayer(q.page, 'player-BOTH')];
  await savePlayer(p.page, { ...onP, firstName: 'Earlier' });
  // Apart by more than the two devices' clock corrections can differ.
  await new Promise((resolve) => setTimeout(resolve, 1_000));
  const later = await savePlayer(q.page, { ...onQ, firstName: 'Later' });
  await served.standIns.start();

  for (const { page } of [p, q]) {
    await playerNamed(page, 'player-BOTH', 'Later');
    const settled = (player) => player._conflicts === undefined;
    const stored = await waitFor(page, storedPlayerIn, 'player-BOTH', settled, 'conflicting revisions', 60_000);
    assert.equal(stored.firstName, 'Later');
    assert.equal(stored.updatedAt, later.updatedAt);
  }
  // The two edits did meet as conflicting revisions, and a device settled them.
  const resolved = await Promise.all(
    [p, q].map(({ page }) =>
      page.evaluate(async () => {
        const { logStorage } = window.dataHarness;
        await logStorage.flush();
        return (await logStorage.exportLogs()).some((entry) => JSON.stringify(entry).includes('Resolving player conflict'));
      }),
    ),
  );
  assert.ok(resolved.includes(true));
});

// A device of MEMBER, a member of orvl; made at the first test that needs it.
let memberReady;
function memberDevice() {
  memberReady ??= createAccount(MEMBER).then(() => device('member', MEMBER, { first: true }));
  return memberReady;
}

test("an orvl member's lists hold the federation's records, a non-member's none", async () => {
  const { p } = await devices();
  const member = await memberDevice();
  const ids = await waitFor(
    member.page,
    () => window.dataHarness.playerDbLoader.currentAllPlayers.map((player) => `${player.source}:${player._id}`),
    null,
    (list) => list.length === 3,
    "the member's players",
  );
  assert.deepEqual(ids, [`${ORVL}:1001`, `${ORVL}:1002`, `${ORVL}:1003`]);

  const nonMember = await p.page.evaluate(async () => {
    const harness = window.dataHarness;
    return { all: await harness.playerDbLoader.loadAll({ forceReload: true }), replicas: harness.externalPlayerDb.replicaNames };
  });
  assert.deepEqual(nonMember, { all: [], replicas: [] });
});

test('a last name changed on the server reaches the linked own player at the next load only with the take-over on', async () => {
  const { page } = await memberDevice();
  const writeRecord = (record) =>
    served.standIns.request(`${served.standIns.urls.couchLocalAdmin}/player-databases/${ORVL}/records`, {
      method: 'PUT',
      body: [{ firstName: 'Jonas', categories: ['men', 'senior'], type: 'player', source: ORVL, ...record }],
    });
  const linkedTo = (recordId) =>
    page.evaluate(
      async ({ recordId, source }) => {
        const { localPlayerDb } = window.dataHarness;
        const player = await localPlayerDb.addPlayer({
          _id: '',
          firstName: 'Jonas',
          lastName: 'Berger',
          tags: [],
          categories: ['men', 'senior'],
          refs: [{ source, _id: recordId }],
          source: 'local',
        });
        return player._id;
      },
      { recordId, source: ORVL },
    );
  const replicaHas = (recordId, lastName) =>
    waitFor(
      page,
      async ({ recordId, source }) => {
        const records = await window.dataHarness.externalPlayerDb.getPlayers(source);
        return records.find((record) => record._id === recordId)?.lastName;
      },
      { recordId, source: ORVL },
      (found) => found === lastName,
      `record ${recordId} as ${lastName}`,
    );
  const lastNameAfterLoad = (id) =>
    page.evaluate(async (id) => {
      const { playerDbLoader, localPlayerDb } = window.dataHarness;
      await playerDbLoader.load({ forceReload: true });
      return localPlayerDb.getPlayer(id).lastName;
    }, id);
  const useExternalDatabase = (on) =>
    page.evaluate(async (on) => {
      const { userSettings } = window.dataHarness;
      await userSettings.saveLocalPlayerDBSettings({ useExternalDatabase: on });
      await userSettings.setEnabledPlayerDBs(['local', 'playerdb-table_soccer-orvl']);
    }, on);

  await useExternalDatabase(false);
  await waitFor(page, () => window.dataHarness.userSettings.availablePlayerDBs(), null, (names) => names[0] === 'local', 'the own list');
  const untouched = await linkedTo('1002');
  await writeRecord({ _id: '1002', lastName: 'Berger-Huber' });
  await replicaHas('1002', 'Berger-Huber');
  assert.equal(await lastNameAfterLoad(untouched), 'Berger');

  await page.evaluate((id) => window.dataHarness.localPlayerDb.deletePlayer(id), untouched);
  await useExternalDatabase(true);
  const followed = await linkedTo('1002');
  await writeRecord({ _id: '1002', lastName: 'Berger-Lund' });
  await replicaHas('1002', 'Berger-Lund');
  assert.equal(await lastNameAfterLoad(followed), 'Berger-Lund');
  const merged = await page.evaluate(() => window.dataHarness.playerDbLoader.currentPlayers.map((player) => player._id));
  assert.deepEqual(merged, [followed, '1001', '1003']);
});

test("an administrator acting for the user replicates the user's database", async () => {
  const { p } = await devices();
  const userId = await userIdOf(p.page);
  await createAccount(ADMIN);
  const admin = await device('admin', ADMIN, { first: true });
  const ownId = await userIdOf(admin.page);
  assert.notEqual(ownId, userId);
  const actingFor = await admin.page.evaluate(
    ({ user, password, userId }) => window.dataHarness.authentication.login(user.username, password, userId),
    { user: ADMIN, password: PASSWORD, userId },
  );
  assert.equal(actingFor, true);
  assert.equal(await userIdOf(admin.page), userId);
  await playerNamed(admin.page, 'player-BOTH', 'Later');
  assert.equal((await settingsOf(admin.page)).theme, 'dark');

  await savePlayer(admin.page, { _id: 'player-ADMN', firstName: 'Support' });
  await playerNamed(p.page, 'player-ADMN', 'Support');
});
