// The engine module in node, for tests and benchmarks that need logs made as the page's engine makes them.
// `immediate` fires the engine's timers at once, so each operation becomes its own transaction without waiting
// out the batch window.
import createEngineModule from '../../src/engine/native/engine-module.mjs';

const loading = new Map();

function engine(immediate) {
  if (!loading.has(immediate)) {
    loading.set(
      immediate,
      createEngineModule().then((module) => {
        const timers = new Map();
        module.installHost({
          setTimer: (id, delayMs) =>
            timers.set(id, immediate ? setImmediate(() => module.fireTimer(id)) : setTimeout(() => module.fireTimer(id), delayMs)),
          clearTimer: (id) => {
            (immediate ? clearImmediate : clearTimeout)(timers.get(id));
            timers.delete(id);
          },
          randomBytes: (count) => crypto.getRandomValues(new Uint8Array(count)),
          log() {},
        });
        module.helper('setLogLevel', JSON.stringify(['warn']));
        return module;
      }),
    );
  }
  return loading.get(immediate);
}

function valueOf(answerText) {
  const answer = JSON.parse(answerText);
  if (!answer.ok) throw new Error(answer.error.message);
  return answer.value;
}

function settle(start) {
  return new Promise((resolve, reject) => {
    const done = (text) => {
      try {
        resolve(valueOf(text));
      } catch (error) {
        reject(error);
      }
    };
    const now = start(done);
    if (now !== '') done(now);
  });
}

/** One tournament's engine objects; each manager operation waits until its batch is cut. */
export async function engineSession(tournamentId, { immediate = false } = {}) {
  const module = await engine(immediate);
  const native = new module.EngineSession(tournamentId, true, 'null', () => Date.now());
  const batchCut = () => new Promise((resolve) => (immediate ? setImmediate(resolve) : setTimeout(resolve, 150)));
  return {
    manage: async (name, args) => {
      const value = await settle((done) => native.manage(tournamentId, name, JSON.stringify(args), done));
      await batchCut();
      return value;
    },
    persist: (name, args) => settle((done) => native.call('persistence', name, JSON.stringify(args), done)),
    read: (name, args) => settle((done) => native.call('reader', name, JSON.stringify(args), done)),
    close: () => {
      native.close();
      native.delete();
    },
  };
}

/** A stored row as this user's store keeps it, written on the given machine. */
export function storedRow(transaction, machineId) {
  return {
    ...transaction,
    _rev: `1-${'0'.repeat(63)}1`,
    sync: { timestamp: transaction.timestamp, deleted: 0, userId: 'anonymous', machineId },
  };
}
