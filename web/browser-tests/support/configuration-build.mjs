import { execFile } from 'node:child_process';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';

// A build of another configuration than the product's (a harness with test pages), for useServedBuild's `build`.
// The test command builds it beforehand and names it in the given environment variable; a file run alone builds it
// into a folder of its own, which remove() deletes.
export async function configurationBuild(configuration, environmentVariable) {
  const built = process.env[environmentVariable];
  if (built) return { folder: built, remove: async () => undefined };
  const own = await mkdtemp(join(tmpdir(), `qor-${configuration}-`));
  const remove = () => rm(own, { recursive: true, force: true });
  try {
    await promisify(execFile)('node_modules/.bin/ng', ['build', '--configuration', configuration, '--output-path', own], {
      env: { ...process.env, NG_CLI_ANALYTICS: 'false' },
    });
  } catch (error) {
    await remove();
    throw error;
  }
  return { folder: join(own, 'browser'), remove };
}
