// Timings of the engine module in node with the calls the facade makes (run by hand, not a test):
//   node web/bench/facade-bench.mjs
// 1. The 128-entry Swiss tournament of the engine's manager benchmark: 7 rounds on 16 courts, every result saved
//    on its court. Prints the whole run and the median and 95th percentile of one saveMatchResult.
// 2. 500 tournaments opened and closed, with the module's memory after 50 and after 500.
import { performance } from 'node:perf_hooks';

import createEngineModule from '../src/engine/native/engine-module.mjs';

const engine = await createEngineModule();
const timers = new Map();
engine.installHost({
  setTimer(id, delayMs) {
    timers.set(id, setTimeout(() => engine.fireTimer(id), delayMs));
  },
  clearTimer(id) {
    clearTimeout(timers.get(id));
    timers.delete(id);
  },
  randomBytes(count) {
    return crypto.getRandomValues(new Uint8Array(count));
  },
  log() {},
});
// The engine's own console lines would dominate the timings.
engine.helper('setLogLevel', JSON.stringify(['warn']));

function valueOf(answerText) {
  const answer = JSON.parse(answerText);
  if (!answer.ok) throw new Error(answer.error.message);
  return answer.value;
}

function open(tournamentId) {
  const session = new engine.EngineSession(tournamentId, true, 'null', () => Date.now());
  if (session.openError()) throw new Error(session.openError());
  return {
    read: (name, args) => valueOf(session.call('reader', name, JSON.stringify(args), () => {})),
    manage: (name, args) =>
      new Promise((resolve, reject) => {
        const settle = (text) => {
          try {
            resolve(valueOf(text));
          } catch (error) {
            reject(error);
          }
        };
        const now = session.manage(tournamentId, name, JSON.stringify(args), settle);
        if (now !== '') settle(now);
      }),
    close: () => {
      session.close();
      session.delete();
    },
  };
}

const standingsConfig = { columns: [], direction: 'rtl', hidePaused: false, hideRemoved: false };

async function openSwiss(t, entries, rounds, courts) {
  await t.manage('createTournament', ['table_soccer', {}, {}]);
  const discipline = await t.manage('addDisciplineWithStage', [
    'Singles', 'S', 'Swiss', 'single', 'swiss', { numRoundsPlanned: rounds, preDrawMatches: false }, standingsConfig, {},
  ]);
  await t.manage('prepareForCheckIn', [courts]);
  const players = Array.from({ length: entries }, (_, number) => ({
    _id: `qor:p${number}`, type: 'player', firstName: `First ${number}`, lastName: `Last ${number}`,
  }));
  await t.manage('addEntriesToDiscipline', [players, discipline._id, null, null]);
  const stage = t.read('stagesByDiscipline', [discipline._id])[0]._id;
  await t.manage('startStages', [[stage], { skipGroupCreation: true, force: false }]);
  return stage;
}

async function swissTournament(tournamentId, entries, rounds, courts) {
  const t = open(tournamentId);
  const started = performance.now();
  const stage = await openSwiss(t, entries, rounds, courts);
  const resultMs = [];
  for (let round = 0; round < rounds; ++round) {
    if (round > 0) await t.manage('newRound', [stage]);
    for (let table = 0; ; ++table) {
      const active = t.read('activeMatchesByTournament', [tournamentId]);
      if (active.length === 0) break;
      const leftWins = (table + round) % 3 !== 0;
      const start = performance.now();
      await t.manage('saveMatchResult', [active[0].matchId, [[[leftWins ? 7 : 4, leftWins ? 5 : 7]]], true, []]);
      resultMs.push(performance.now() - start);
    }
  }
  const totalMs = performance.now() - started;
  t.close();
  resultMs.sort((a, b) => a - b);
  return { totalMs, results: resultMs.length, medianMs: resultMs[resultMs.length >> 1], p95Ms: resultMs[Math.floor(resultMs.length * 0.95)] };
}

const runs = [];
for (let run = 0; run < 3; ++run) runs.push(await swissTournament(`qor:bench${run}`, 128, 7, 16));
runs.sort((a, b) => a.totalMs - b.totalMs);
const median = runs[1];
console.log(
  `swiss 128 entries, 7 rounds, 16 courts: ${median.totalMs.toFixed(0)} ms (median of 3), ${median.results} results,` +
    ` per result median ${median.medianMs.toFixed(3)} ms, p95 ${median.p95Ms.toFixed(3)} ms`,
);

const mib = (bytes) => `${(bytes / 1048576).toFixed(1)} MiB`;
console.log(`module memory before the sessions: ${mib(engine.HEAP8.length)}`);
for (let session = 1; session <= 500; ++session) {
  const t = open(`qor:session${session}`);
  await openSwiss(t, 8, 3, 4);
  t.close();
  if (session === 50 || session === 500) console.log(`module memory after ${session} sessions: ${mib(engine.HEAP8.length)}`);
}
