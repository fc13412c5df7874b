// The realtime socket the displays follow: namespace /presentation, WebSocket transport only. Each display joins
// the room of the tournament in its query; what displays send is only counted.
import { Server } from 'socket.io';

const roomOf = (tournamentId) => `tournament:${tournamentId}`;
const textOf = (value) => (typeof value === 'string' ? value : null);

// The socket is made first and attached to its HTTP server afterwards, so the HTTP routes can emit through it.
export function presentationSocket({ maxBodyBytes }) {
  const io = new Server({ transports: ['websocket'], maxHttpBufferSize: maxBodyBytes });
  const displays = io.of('/presentation');
  const connections = new Map();
  const received = new Map();
  let attached = false;

  displays.on('connection', (socket) => {
    const { id, tournamentId } = socket.handshake.query;
    const connection = {
      socketId: socket.id,
      query: { id: textOf(id), tournamentId: textOf(tournamentId) },
      transport: socket.conn.transport.name,
      tournamentId: textOf(tournamentId),
      connectedAt: new Date().toISOString(),
    };
    connections.set(socket.id, connection);
    if (connection.tournamentId) socket.join(roomOf(connection.tournamentId));
    socket.onAny((event) => received.set(event, (received.get(event) ?? 0) + 1));
    socket.on('disconnect', () => connections.delete(socket.id));
  });

  return {
    attach: (httpServer) => {
      io.attach(httpServer);
      attached = true;
    },
    connections: () => [...connections.values()].map((connection) => ({ ...connection, query: { ...connection.query } })),
    received: () => ({ total: [...received.values()].reduce((sum, count) => sum + count, 0), byEvent: Object.fromEntries(received) }),
    // Emits to the displays of a tournament; answers how many were reached.
    async emit(tournamentId, event, payload) {
      const sockets = await displays.in(roomOf(tournamentId)).fetchSockets();
      displays.to(roomOf(tournamentId)).emit(event, payload);
      return sockets.length;
    },
    // The displays of one tournament follow another from now on.
    async move(fromTournamentId, toTournamentId) {
      for (const socket of await displays.in(roomOf(fromTournamentId)).fetchSockets()) {
        socket.leave(roomOf(fromTournamentId));
        socket.join(roomOf(toTournamentId));
        const connection = connections.get(socket.id);
        if (connection) connection.tournamentId = toTournamentId;
      }
    },
    // Ends every client (a socket never attached has none); the HTTP server is closed by its owner, as for the
    // synchronisation socket.
    close: async () => {
      if (attached) io.engine.close();
    },
  };
}
