// Timings of the search model in node (run by hand, not a test):
//   cd web && node bench/search-bench.mjs
// bundles the search model with esbuild into a temporary folder. 20,000 player-database records as the player
// source of a search controller:
// 1. Building the index of the 20,000 items (the first typed query builds it), 5 runs.
// 2. Queries of 1 to 5 letters, 300 each, typed into the controller, with the rows made; the beginnings of the
//    records' names and some that match nothing. The median, the 95th percentile and the slowest in milliseconds.
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { performance } from 'node:perf_hooks';
import { fileURLToPath } from 'node:url';

import { build } from 'esbuild';

const RECORDS = 20_000;
const QUERIES = 300;
const web = fileURLToPath(new URL('..', import.meta.url));
const folder = await mkdtemp(join(tmpdir(), 'search-bench-'));
const bundle = join(folder, 'search.mjs');
await build({
  stdin: {
    contents: `
      export { SearchController } from './src/search/search-controller';
      export { createSearchSource } from './src/search/search-source';
      export { createSearchIndex } from './src/search/search-index';
      export { SearchItems } from './src/search/search-items';
    `,
    resolveDir: web,
    loader: 'ts',
  },
  bundle: true,
  format: 'esm',
  platform: 'node',
  outfile: bundle,
  logLevel: 'error',
  // Record items need no engine: its module, perhaps not built, is left out.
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
const { SearchController, createSearchSource, createSearchIndex, SearchItems } = await import(bundle);
await rm(folder, { recursive: true });

// Names of many letters, as a federation's list has them; the same seed gives the same list.
let seed = 42;
const random = () => ((seed = (seed * 1_103_515_245 + 12_345) % 2 ** 31) / 2 ** 31);
const SYLLABLES = ['an', 'ber', 'chri', 'dan', 'el', 'fa', 'gu', 'hen', 'ja', 'kla', 'lu', 'mü', 'nor', 'ol', 'pe', 'ri', 'sø', 'ta', 'ul', 've', 'wi', 'zé'];
const word = () => {
  const text = Array.from({ length: 2 + Math.floor(random() * 2) }, () => SYLLABLES[Math.floor(random() * SYLLABLES.length)]).join('');
  return text[0].toUpperCase() + text.slice(1);
};
const records = Array.from({ length: RECORDS }, (_, index) => ({
  _id: String(index + 1),
  firstName: word(),
  lastName: `${word()}${index % 7 === 0 ? `-${word()}` : ''}`,
  nickName: index % 10 === 0 ? word() : '',
  categories: index % 2 === 0 ? ['men'] : ['women'],
  type: 'player',
  source: 'playerdb-table_soccer-orvl',
}));
const items = records.map((record) => SearchItems.dbPlayer(record));

const percentile = (sorted, share) => sorted[Math.min(sorted.length - 1, Math.ceil(share * sorted.length) - 1)];
const summary = (times) => {
  const sorted = [...times].sort((a, b) => a - b);
  const format = (value) => value.toFixed(2).padStart(7);
  return `median ${format(percentile(sorted, 0.5))}  p95 ${format(percentile(sorted, 0.95))}  max ${format(sorted.at(-1))}`;
};

const builds = Array.from({ length: 5 }, () => {
  const start = performance.now();
  createSearchIndex(items.map((item) => ({ id: item.id, text: item.searchText, value: item })));
  return performance.now() - start;
});
console.log(`index of ${RECORDS} players        ${summary(builds)}`);

const source = createSearchSource('db-players', items);
const controller = new SearchController();
controller.setSources([source]);
controller.setQuery('x');
controller.rows();
controller.setQuery('');

for (let letters = 1; letters <= 5; letters++) {
  const times = [];
  for (let run = 0; run < QUERIES; run++) {
    const record = records[Math.floor(random() * RECORDS)];
    const name = run % 10 === 9 ? 'qxzvq' : run % 2 === 0 ? record.firstName : record.lastName;
    const query = name.slice(0, letters);
    const start = performance.now();
    controller.setQuery(query);
    const rows = controller.rows();
    times.push(performance.now() - start);
    if (rows.length > 20) throw new Error(`${rows.length} rows for "${query}"`);
    controller.setQuery('');
  }
  console.log(`queries of ${letters} letter${letters === 1 ? ' ' : 's'}, rows made  ${summary(times)}`);
}
