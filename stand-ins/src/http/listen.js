// Starts listening and resolves with the bound port; closes with every open connection.
const openSockets = new WeakMap();

export function listen(server, host, port) {
  // Every socket, upgraded ones included: a socket the HTTP server no longer counts as its own (a websocket, a
  // connection the browser opened ahead and never used) would otherwise hold close() until it times out.
  const sockets = new Set();
  openSockets.set(server, sockets);
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.once('close', () => sockets.delete(socket));
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      server.off('error', reject);
      resolve(server.address().port);
    });
  });
}

export function close(server) {
  return new Promise((resolve) => {
    server.close(() => resolve());
    server.closeAllConnections?.();
    for (const socket of openSockets.get(server) ?? []) socket.destroy();
  });
}

export function urlOf(host, port) {
  const shown = host.includes(':') ? `[${host}]` : host;
  return `http://${shown}:${port}`;
}
