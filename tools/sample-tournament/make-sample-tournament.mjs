// Writes the standalone editor's sample tournament (web/src/display/editor/standalone/sample-tournament.json),
// played through the engine facade by sample-tournament.ts. Run by hand after a build of the engine module and
// an install of the web application's packages:
//   node tools/sample-tournament/make-sample-tournament.mjs
import fs from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const { build } = await import(pathToFileURL(path.join(root, 'web/node_modules/esbuild/lib/main.js')).href);

// The facade is TypeScript: bundled for node, the engine module itself left where it was built.
const engineModule = path.join(root, 'web/src/engine/native/engine-module.mjs');
const bundled = await build({
  entryPoints: [path.join(here, 'sample-tournament.ts')],
  bundle: true,
  format: 'esm',
  platform: 'node',
  write: false,
  plugins: [
    {
      name: 'built-engine-module',
      setup(plugins) {
        plugins.onResolve({ filter: /engine-module\.mjs$/ }, () => ({ path: pathToFileURL(engineModule).href, external: true }));
      },
    },
  ],
});
const scratch = await fs.mkdtemp(path.join((await import('node:os')).tmpdir(), 'sample-tournament-'));
const script = path.join(scratch, 'sample-tournament.mjs');
await fs.writeFile(script, bundled.outputFiles[0].text);
try {
  const { playSampleTournament } = await import(pathToFileURL(script).href);
  const dump = await playSampleTournament(Date.UTC(2026, 2, 14, 9, 0, 0));
  const target = path.join(root, 'web/src/display/editor/standalone/sample-tournament.json');
  await fs.mkdir(path.dirname(target), { recursive: true });
  await fs.writeFile(target, `${JSON.stringify(dump, null, 2)}\n`);
  const counts = ['entries', 'entryRelations', 'rounds', 'matches', 'standings', 'courts', 'activeMatches', 'reannouncements'];
  console.log(`wrote ${target}: transaction ${dump.transactionNumber}, ${counts.map((list) => `${dump[list]?.length ?? 0} ${list}`).join(', ')}`);
} finally {
  await fs.rm(scratch, { recursive: true, force: true });
}
