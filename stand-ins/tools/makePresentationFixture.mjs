// Writes test/fixtures/presentation.json: two small tournaments made through the engine module, each as the dump
// a presentation service serves, and for the first the transactions that follow its dump. Before writing, a fresh
// engine session loads each dump and replays the transactions, so the fixture passes the display's checks.
// Run by hand after a build of the engine module:
//   node stand-ins/tools/makePresentationFixture.mjs [path to engine-module.mjs]
import fs from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const modulePath = path.resolve(process.argv[2] ?? path.join(here, '../../web/src/engine/native/engine-module.mjs'));
const { default: createEngineModule } = await import(pathToFileURL(modulePath).href);
const engine = await createEngineModule();
const timers = new Map();
engine.installHost({
  setTimer: (id, delayMs) => timers.set(id, setTimeout(() => engine.fireTimer(id), delayMs)),
  clearTimer: (id) => {
    clearTimeout(timers.get(id));
    timers.delete(id);
  },
  randomBytes: (count) => crypto.getRandomValues(new Uint8Array(count)),
  log: () => {},
});
engine.helper('setLogLevel', JSON.stringify(['warn']));

function valueOf(answerText) {
  const answer = JSON.parse(answerText);
  if (!answer.ok) throw new Error(answer.error.message);
  return answer.value;
}

// A session whose clock starts at a fixed time and moves one second per reading, so the fixture is stable in form.
function open(tournamentId) {
  let clock = Date.UTC(2025, 4, 17, 9, 0, 0);
  const session = new engine.EngineSession(tournamentId, true, JSON.stringify({ manualMode: true }), () => (clock += 1000));
  if (session.openError()) throw new Error(session.openError());
  const settled = (start) =>
    new Promise((resolve, reject) => {
      const settle = (text) => {
        try {
          resolve(valueOf(text));
        } catch (error) {
          reject(error);
        }
      };
      const now = start(settle);
      if (now !== '') settle(now);
    });
  return {
    read: (name, args) => valueOf(session.call('reader', name, JSON.stringify(args), () => {})),
    persistence: (name, args) => settled((done) => session.call('persistence', name, JSON.stringify(args), done)),
    manage: (name, args) => settled((done) => session.manage(tournamentId, name, JSON.stringify(args), done)),
    close: () => {
      session.close();
      session.delete();
    },
  };
}

const standingsConfig = { columns: [], direction: 'rtl', hidePaused: false, hideRemoved: false };
const players = ['Mara Lindqvist', 'Jonas Berger', 'Lio Santos', 'Ida Nyberg', 'Pavel Horak', 'Nele Brandt', 'Omar Said', 'Tess Moreau'];

async function presentationCup(tournamentId) {
  const t = open(tournamentId);
  await t.manage('createTournament', ['table_soccer', { name: 'Presentation Cup' }, {}]);
  const discipline = await t.manage('addDisciplineWithStage', ['Singles', 'S', 'Swiss', 'single', 'swiss', { numRoundsPlanned: 3, preDrawMatches: false }, standingsConfig, {}]);
  await t.manage('prepareForCheckIn', [4]);
  const entries = players.map((name, index) => {
    const [firstName, lastName] = name.split(' ');
    return { _id: `qor:fixturePlay${index}`, type: 'player', firstName, lastName };
  });
  await t.manage('addEntriesToDiscipline', [entries, discipline._id, null, null]);
  const stage = t.read('stagesByDiscipline', [discipline._id])[0]._id;
  await t.manage('startStages', [[stage], { skipGroupCreation: true, force: false }]);
  const before = await t.persistence('createTransaction', []);
  const dump = await t.persistence('dump', ['3.0.0', 'table_soccer']);
  // After the dump: two results, each its own transaction.
  const after = [];
  for (const [left, right] of [[7, 4], [5, 7]]) {
    const [active] = t.read('activeMatchesByTournament', [tournamentId]);
    await t.manage('saveMatchResult', [active.matchId, [[[left, right]]], true, []]);
    after.push(...(await t.persistence('createTransaction', [])));
  }
  t.close();
  return { dump, transactionsBefore: before.length, transactions: after };
}

async function smallTournament(tournamentId) {
  const t = open(tournamentId);
  await t.manage('createTournament', ['table_soccer', { name: 'Second Table' }, {}]);
  await t.manage('prepareForCheckIn', [2]);
  await t.persistence('createTransaction', []);
  const dump = await t.persistence('dump', ['3.0.0', 'table_soccer']);
  t.close();
  return dump;
}

// The display's way: a replica from the dump, then the transactions replayed without force.
async function replays(dump, transactions) {
  const replica = open(dump.tournamentId);
  await replica.persistence('reloadFromDump', [dump]);
  await replica.persistence('replayTransactions', [transactions, { force: false, emit: true }]);
  const number = await replica.persistence('getCurrentTransactionNumber', []);
  replica.close();
  if (number !== (transactions.at(-1)?.number ?? dump.transactionNumber)) throw new Error(`replay of ${dump.tournamentId} stopped at ${number}`);
}

const first = await presentationCup('qor:presentCup01');
const second = await smallTournament('qor:presentCup02');
await replays(first.dump, first.transactions);
await replays(second, []);
const fixture = { dump: first.dump, transactions: first.transactions, otherDump: second };
const target = path.join(here, '../test/fixtures/presentation.json');
await fs.writeFile(target, `${JSON.stringify(fixture, null, 2)}\n`);
console.log(`wrote ${target}: dump at ${first.dump.transactionNumber} after ${first.transactionsBefore} transactions, ${first.transactions.length} following`);
