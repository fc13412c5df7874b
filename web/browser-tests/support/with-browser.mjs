// Runs a command with one browser for all its test files: node browser-tests/support/with-browser.mjs <command...>
// The files connect to it through QOR_BROWSER_ENDPOINT, each in contexts of its own; the command's exit status is
// passed on, and the browser ends with it.
import { spawn } from 'node:child_process';
import { chromium } from 'playwright-core';

import { chromiumOptions } from './chromium.mjs';

const [command, ...args] = process.argv.slice(2);
if (!command) {
  console.error('usage: node browser-tests/support/with-browser.mjs <command> [arguments...]');
  process.exit(2);
}
const server = await chromium.launchServer(chromiumOptions);
const child = spawn(command, args, {
  stdio: 'inherit',
  env: { ...process.env, QOR_BROWSER_ENDPOINT: server.wsEndpoint() },
});
const status = await new Promise((resolveExit) => {
  child.once('error', (error) => {
    console.error(`with-browser: ${error.message}`);
    resolveExit(1);
  });
  child.once('exit', (code, signal) => resolveExit(code ?? (signal ? 1 : 0)));
});
await server.close();
process.exit(status);
