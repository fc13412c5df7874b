import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, relative, resolve, sep } from 'node:path';

const mediaTypes = {
  '.css': 'text/css',
  '.html': 'text/html',
  '.ico': 'image/x-icon',
  '.js': 'text/javascript',
  '.json': 'application/json',
  '.mjs': 'text/javascript',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.txt': 'text/plain',
  '.webmanifest': 'application/manifest+json',
  '.woff2': 'font/woff2',
  '.xml': 'application/xml',
};

// Like the shell, every path that names no file gets the host page, so routes load the application.
async function fileFor(root, urlPath) {
  const candidate = resolve(root, '.' + decodeURIComponent(urlPath));
  if (candidate.startsWith(root + sep)) {
    const found = await stat(candidate).catch(() => null);
    if (found?.isFile()) {
      return candidate;
    }
  }
  return join(root, 'index.html');
}

// Serves a web build folder on 127.0.0.1, on a free port unless one is given; resolves to its address and a close
// function. `transform(filePath, body)` may answer a file's bytes differently (filePath is the served file's path from
// the folder, "/" first); it returns the body to send.
export async function serveFolder(folder, port = 0, { transform = (_filePath, body) => body } = {}) {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    try {
      const path = await fileFor(root, new URL(request.url ?? '/', 'http://127.0.0.1').pathname);
      const body = await transform('/' + relative(root, path).split(sep).join('/'), await readFile(path));
      response.writeHead(200, { 'Content-Type': mediaTypes[extname(path)] ?? 'application/octet-stream' });
      response.end(body);
    } catch (error) {
      response.writeHead(500, { 'Content-Type': 'text/plain' });
      response.end(String(error));
    }
  });
  await new Promise((resolveListen, rejectListen) => {
    server.once('error', rejectListen);
    server.listen(port, '127.0.0.1', resolveListen);
  });
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () =>
      new Promise((resolveClose) => {
        server.close(resolveClose);
        // A page left open (a service worker, a long poll) must not hold the test file open.
        server.closeAllConnections();
      }),
  };
}
