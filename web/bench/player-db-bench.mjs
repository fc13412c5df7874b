// Timings of the merged player lists in chromium, through the data harness build and the stand-ins (run by hand,
// not a test):
//   cd web && node bench/player-db-bench.mjs
// builds the harness into a folder of its own; QOR_WEB_DATA_HARNESS_DIST=<dir>/browser uses a build made before.
// An orvl member's device holds a replica of 20,000 federation records and 1,000 own players, 200 of them linked
// to records, with the take-over switched on (nothing left to take over):
// 1. loadAll with forceReload: the replica read, the take-over comparison, the merged list.
// 2. getPlayers of the replica alone.
// 3. One full read of the replica from the browser database, which the first load after a start pays (the replica
//    is then kept in memory from what its replication writes).
// 4. One loadAll that takes over a changed last name into each of the 200 linked players.
// Cases 1 to 3 run 5 times; the median and the slowest run are printed in milliseconds.
import assert from 'node:assert/strict';

import { launchChromium } from '../browser-tests/support/chromium.mjs';
import { dataHarnessBuild, openHarness } from '../browser-tests/support/data-harness-build.mjs';
import { servedConfigTransform } from '../browser-tests/support/served-config.mjs';
import { startTestStandIns } from '../browser-tests/support/stand-ins.mjs';
import { serveFolder } from '../browser-tests/support/static-server.mjs';

const runs = 5;
const RECORDS = 20_000;
const OWN_PLAYERS = 1_000;
const LINKED = 200;
const ORVL = 'playerdb-table_soccer-orvl';
const USER = { username: 'bench-member', email: 'bench-member@example.org', temporary: 'Bench-temp-1234', password: 'Bench-pass-1234' };

const record = (number) => ({
  _id: String(number),
  firstName: `First${number}`,
  lastName: `Last${number}`,
  categories: number % 2 === 0 ? ['men'] : ['women', 'junior'],
  birthYear: 1950 + (number % 60),
  nationalId: `N-${number}`,
  clubMemberships: [{ club: `Club ${number % 300}`, clubCity: 'Nordhafen' }],
  type: 'player',
  source: ORVL,
});

let addresses = [];
const build = await dataHarnessBuild();
const server = await serveFolder(build.folder, 0, { transform: servedConfigTransform(build.folder, () => addresses) });
const standIns = await startTestStandIns({ origins: [new URL(server.url).origin] });
addresses = standIns.addresses;
const browser = await launchChromium();
try {
  await standIns.localAdmin('/users', {
    method: 'POST',
    body: { username: USER.username, email: USER.email, temporaryPassword: USER.temporary, groups: ['orvl'] },
  });
  // In parts, each written well within the helper request's time limit.
  for (let first = 1; first <= RECORDS; first += 1_000) {
    const batch = Array.from({ length: 1_000 }, (_, index) => record(first + index));
    await standIns.request(`${standIns.urls.couchLocalAdmin}/player-databases/${ORVL}/records`, { method: 'PUT', body: batch });
  }

  const page = await openHarness(browser.context, server.url);
  const signedIn = await page.evaluate(
    (user) => window.dataHarness.authentication.sendForcedPassword(user.username, user.temporary, user.password),
    USER,
  );
  assert.equal(signedIn, true);
  await page.evaluate(() => window.dataHarness.userDb.whenSwitched());

  const replicated = await page.evaluate(
    async ({ source, count }) => {
      const { externalPlayerDb } = window.dataHarness;
      for (let waited = 0; waited < 300; waited++) {
        const records = await externalPlayerDb.getPlayers(source);
        if (records.length === count) return records.length;
        await new Promise((resolve) => setTimeout(resolve, 2_000));
      }
      return -1;
    },
    { source: ORVL, count: RECORDS },
  );
  assert.equal(replicated, RECORDS);

  const results = await page.evaluate(
    async ({ source, ownPlayers, linked, runCount }) => {
      const harness = window.dataHarness;
      const { userSettings, playerDbLoader, localPlayerDb, externalPlayerDb } = harness;
      await userSettings.saveLocalPlayerDBSettings({ useExternalDatabase: true });
      await userSettings.setEnabledPlayerDBs(['local', source]);
      // The own players written at once, as the replication would bring them.
      const userDb = harness.documentDatabases(`userdb-${harness.authentication.user()._id}`, {});
      const player = (index) => {
        const number = index + 1;
        const isLinked = index < linked;
        return {
          _id: `player-${number.toString(36).toUpperCase().padStart(4, '0')}`,
          firstName: isLinked ? `First${number}` : `Own${number}`,
          lastName: isLinked ? `Last${number}` : `Player${number}`,
          tags: index % 10 === 0 ? [{ _id: `qor:tag${index % 7}`, name: `tag ${index % 7}`, color: 'lila' }] : [],
          categories: isLinked ? (number % 2 === 0 ? ['men'] : ['women', 'junior']) : [],
          refs: isLinked ? [{ source, _id: String(number) }] : [],
          source: 'local',
          sport: 'table_soccer',
          updatedAt: new Date().toISOString(),
          type: 'player',
        };
      };
      await userDb.bulkDocs(Array.from({ length: ownPlayers }, (_, index) => player(index)));
      while (localPlayerDb.players.length < ownPlayers) await new Promise((resolve) => setTimeout(resolve, 200));
      // Lets the reloads the writes started settle first.
      await new Promise((resolve) => setTimeout(resolve, 3_000));

      const time = async (work) => {
        const start = performance.now();
        await work();
        return performance.now() - start;
      };
      let merged = 0;
      const loads = [];
      for (let run = 0; run < runCount; run++) {
        loads.push(await time(async () => (merged = (await playerDbLoader.loadAll({ forceReload: true })).length)));
      }
      const reads = [];
      for (let run = 0; run < runCount; run++) reads.push(await time(() => externalPlayerDb.getPlayers(source)));
      const replica = harness.documentDatabases(source, {});
      const fullReads = [];
      for (let run = 0; run < runCount; run++) fullReads.push(await time(() => replica.allDocs({ include_docs: true })));

      const stale = Array.from({ length: linked }, (_, index) => localPlayerDb.getPlayer(player(index)._id));
      await userDb.bulkDocs(stale.map((each) => ({ ...each, lastName: `${each.lastName}-old` })));
      while (localPlayerDb.players.filter((each) => each.lastName.endsWith('-old')).length < linked) {
        await new Promise((resolve) => setTimeout(resolve, 200));
      }
      const takeOver = await time(() => playerDbLoader.loadAll({ forceReload: true }));
      const left = localPlayerDb.players.filter((each) => each.lastName.endsWith('-old')).length;
      return { loads, reads, fullReads, merged, takeOver, left };
    },
    { source: ORVL, ownPlayers: OWN_PLAYERS, linked: LINKED, runCount: runs },
  );

  // The own players, then every record but the 200 they stand for.
  assert.equal(results.merged, OWN_PLAYERS + RECORDS - LINKED);
  assert.equal(results.left, 0);
  const summary = (times) => {
    const sorted = [...times].sort((a, b) => a - b);
    return `median ${sorted[Math.floor(sorted.length / 2)].toFixed(1)} ms, slowest ${sorted.at(-1).toFixed(1)} ms`;
  };
  console.log(`loadAll, 20,000 records and 1,000 own players (200 linked): ${summary(results.loads)}`);
  console.log(`getPlayers of the 20,000-record replica:                     ${summary(results.reads)}`);
  console.log(`one full read of the replica from the browser database:      ${summary(results.fullReads)}`);
  console.log(`loadAll taking over 200 changed last names:                  ${results.takeOver.toFixed(1)} ms`);
} finally {
  await browser.close();
  await standIns.close();
  await server.close();
  await build.remove();
}
