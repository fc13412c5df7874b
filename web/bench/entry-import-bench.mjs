// Timings of the entry import in node (run by hand, not a test):
//   cd web && node bench/entry-import-bench.mjs
// bundles the import's rules and the engine module with esbuild into a temporary folder. 2,000 CSV rows (first
// name, last name, club; half of them names of the list, some with umlauts written out) against 20,000
// federation records: the index of the records, then the file's bytes decoded, split, mapped, linked and checked
// against an empty singles discipline. 7 runs; the median and the slowest are printed in milliseconds.
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { performance } from 'node:perf_hooks';
import { fileURLToPath } from 'node:url';

import { build } from 'esbuild';

const RECORDS = 20_000;
const ROWS = 2_000;
const RUNS = 7;
const web = fileURLToPath(new URL('..', import.meta.url));
const folder = await mkdtemp(join(tmpdir(), 'entry-import-bench-'));
const bundle = join(folder, 'import.mjs');
await build({
  stdin: {
    contents: `
      export { loadEngine } from './src/engine/engine-module-loader';
      export { readImportFile } from './src/tournament/check-in/import/read-import';
      export { rowsFromCsv } from './src/tournament/check-in/import/rows-from-csv';
      export { buildPlayerDbIndex } from './src/tournament/check-in/import/player-db-index';
      export { checkRows, linkRows, withIncludes } from './src/tournament/check-in/import/review-rows';
    `,
    resolveDir: web,
    loader: 'ts',
  },
  bundle: true,
  format: 'esm',
  platform: 'node',
  outfile: bundle,
  logLevel: 'error',
});
const { loadEngine, readImportFile, rowsFromCsv, buildPlayerDbIndex, checkRows, linkRows, withIncludes } = await import(bundle);
await rm(folder, { recursive: true });
await loadEngine();

let seed = 42;
// 32-bit steps: a product beyond 2^53 would lose its low bits and repeat names.
const random = () => (seed = (Math.imul(seed, 1_103_515_245) + 12_345) >>> 0) / 2 ** 32;
const SYLLABLES = ['an', 'ber', 'chri', 'dan', 'el', 'fa', 'gu', 'hen', 'ja', 'kla', 'lu', 'mü', 'nor', 'ol', 'pe', 'ri', 'sø', 'ta', 'ul', 've', 'wi', 'zé'];
const word = () => {
  const text = Array.from({ length: 2 + Math.floor(random() * 2) }, () => SYLLABLES[Math.floor(random() * SYLLABLES.length)]).join('');
  return text[0].toUpperCase() + text.slice(1);
};
const players = Array.from({ length: RECORDS }, (_, index) => ({
  _id: String(index + 1),
  firstName: word(),
  lastName: word(),
  categories: [],
  type: 'player',
  source: 'playerdb-table_soccer-orvl',
}));
const lines = ['Vorname;Nachname;Verein'];
for (let row = 0; row < ROWS; row++) {
  const known = row % 2 === 0 ? players[Math.floor(random() * RECORDS)] : { firstName: word(), lastName: word() };
  lines.push(`${known.firstName.replace('ü', 'ue')};${known.lastName};TFC ${word()}`);
}
const bytes = new TextEncoder().encode(lines.join('\r\n'));
const discipline = { _id: 'd1', name: 'Singles', shortName: 'S', entryType: 'single' };

const summary = (times) => {
  const sorted = [...times].sort((a, b) => a - b);
  return `median ${sorted[Math.floor(sorted.length / 2)].toFixed(1).padStart(7)}  max ${sorted.at(-1).toFixed(1).padStart(7)}`;
};
const time = (work) => {
  const start = performance.now();
  const result = work();
  return [performance.now() - start, result];
};

const indexTimes = [];
const importTimes = [];
let linked = 0;
for (let run = 0; run < RUNS; run++) {
  const [indexTime, index] = time(() => buildPlayerDbIndex(players, () => []));
  indexTimes.push(indexTime);
  const [importTime, rows] = time(() => {
    const table = readImportFile(bytes);
    const parsed = rowsFromCsv(table, table.suggestedMapping, table.headerDetected);
    return withIncludes(checkRows(linkRows(parsed, index, true, new Map()), { discipline, teamSize: 2, existingIds: new Set() }), new Map());
  });
  importTimes.push(importTime);
  linked = rows.filter((row) => row.players[0].link.state === 'linked').length;
}
console.log(`index of ${RECORDS} records            ${summary(indexTimes)}`);
console.log(`${ROWS} rows decoded to checked rows   ${summary(importTimes)}   (${linked} linked)`);
