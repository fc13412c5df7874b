// Serves a browser build folder on 127.0.0.1 until interrupted: node scripts/serve-web.mjs <folder> <port>
import { serveFolder } from '../web/browser-tests/support/static-server.mjs';

const [folder, port] = process.argv.slice(2);
if (!folder || !/^[0-9]+$/.test(port ?? '')) {
  console.error('usage: node scripts/serve-web.mjs <build folder> <port>');
  process.exit(2);
}
const server = await serveFolder(folder, Number(port));
console.log(`Serving ${folder} at ${server.url} (Ctrl+C ends it)`);
