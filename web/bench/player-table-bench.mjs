// Timings of the player table's data pipeline in node (run by hand, not a test):
//   cd web && node bench/player-table-bench.mjs
// bundles the pipeline with esbuild into a temporary folder. 20,000 generated players, with tags, ratings,
// memberships, comments and clubs:
// 1. Building the rows and the full-text index, 5 runs (budget 500 ms).
// 2. One keystroke: the search with the sort by a column, 200 queries of 1 to 4 letters per column and direction
//    (budget 30 ms median). The median, the 95th percentile and the slowest in milliseconds.
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { performance } from 'node:perf_hooks';
import { fileURLToPath } from 'node:url';

import { build } from 'esbuild';

const PLAYERS = 20_000;
const QUERIES = 200;
const web = fileURLToPath(new URL('..', import.meta.url));
const folder = await mkdtemp(join(tmpdir(), 'player-table-bench-'));
const bundle = join(folder, 'table.mjs');
await build({
  stdin: {
    contents: `export { indexPlayerRows, playerRows } from './src/player-db/table/player-table-data';
      export { PLAYER_COLUMNS } from './src/player-db/table/player-columns';`,
    resolveDir: web,
    loader: 'ts',
  },
  bundle: true,
  format: 'esm',
  platform: 'node',
  outfile: bundle,
  logLevel: 'error',
  // The pipeline needs no engine: its module, perhaps not built, is left out.
  plugins: [
    {
      name: 'no-engine-module',
      setup(builder) {
        builder.onResolve({ filter: /native\/engine-module\.mjs$/ }, () => ({ path: 'engine-module', namespace: 'no-engine' }));
        builder.onLoad({ filter: /.*/, namespace: 'no-engine' }, () => ({ contents: 'export default undefined;' }));
      },
    },
  ],
});
const { indexPlayerRows, playerRows, PLAYER_COLUMNS } = await import(bundle);
await rm(folder, { recursive: true });

let seed = 7;
const random = () => ((seed = (seed * 1_103_515_245 + 12_345) % 2 ** 31) / 2 ** 31);
const pick = (list) => list[Math.floor(random() * list.length)];
const SYLLABLES = ['an', 'ber', 'chri', 'dan', 'el', 'fa', 'gu', 'hen', 'ja', 'kla', 'lu', 'mü', 'nor', 'ol', 'pe', 'ri', 'sø', 'ta', 'ul', 've', 'wi', 'zé'];
const word = () => {
  const text = Array.from({ length: 2 + Math.floor(random() * 2) }, () => pick(SYLLABLES)).join('');
  return text[0].toUpperCase() + text.slice(1);
};
const TAGS = Array.from({ length: 40 }, (_, index) => ({ _id: `tag-${index}`, name: word().toLowerCase(), color: 'red' }));
const players = Array.from({ length: PLAYERS }, (_, index) => ({
  _id: `player-${index}`,
  firstName: word(),
  lastName: word(),
  ...(index % 5 === 0 ? { nickName: word() } : {}),
  ...(index % 3 === 0 ? { rating: Math.floor(random() * 11) / 2 } : {}),
  ...(index % 4 === 0 ? { member: true } : {}),
  ...(index % 6 === 0 ? { comment: `${word()} ${word()}\n${word()}` } : {}),
  tags: Array.from({ length: Math.floor(random() * 4) }, () => pick(TAGS)),
  categories: [],
  refs: [],
  source: 'local',
}));
const clubs = new Map(players.map((player, index) => [player._id, index % 2 === 0 ? [`Club ${index % 300}`] : []]));

const percentile = (sorted, share) => sorted[Math.min(sorted.length - 1, Math.ceil(share * sorted.length) - 1)];
const summary = (times) => {
  const sorted = [...times].sort((a, b) => a - b);
  const format = (value) => value.toFixed(2).padStart(7);
  return `median ${format(percentile(sorted, 0.5))}  p95 ${format(percentile(sorted, 0.95))}  max ${format(sorted.at(-1))}`;
};

let data;
const builds = Array.from({ length: 5 }, () => {
  const start = performance.now();
  data = indexPlayerRows(playerRows(players, (player) => clubs.get(player._id)));
  return performance.now() - start;
});
console.log(`rows and index of ${PLAYERS} players   ${summary(builds)}`);

for (const column of PLAYER_COLUMNS) {
  for (const direction of ['asc', 'desc']) {
    const times = [];
    for (let run = 0; run < QUERIES; run++) {
      const player = pick(players);
      const name = run % 4 === 3 ? pick(TAGS).name : run % 2 === 0 ? player.firstName : player.lastName;
      const query = run % 10 === 0 ? '' : name.slice(0, 1 + (run % 4));
      const start = performance.now();
      data.query(query, { column, direction });
      times.push(performance.now() - start);
    }
    console.log(`keystroke, sort by ${`${column} ${direction}`.padEnd(12)} ${summary(times)}`);
  }
}
