// The realtime socket: one room per user; a device's transactions are stored, acknowledged and passed to the
// user's other connections.
import { Server } from 'socket.io';
import { AccessDenied } from '../identity/IdentityVerifier.js';
import { TokenRejected } from '../identity/TokenIssuer.js';
import { ChainConflict, InvalidSyncInput, WrongUser } from './SyncErrors.js';

export const UPDATE_EVENT = 'tournament-transaction-update';
const ACCESS_DENIED = 'Access denied';

const roomOf = (userId) => `user:${userId}`;
const failure = (reason) => ({ message: 'Sync failed', error: { message: reason } });

export function attachSyncSocket(httpServer, { namespace, service, verifier, origins, maxBodyBytes, log }) {
  const io = new Server(httpServer, { cors: { origin: origins, credentials: true }, maxHttpBufferSize: maxBodyBytes * 2 });
  const sync = io.of(namespace);

  const identify = async (auth) => verifier.identify(auth?.token, auth?.userIdOverride);

  // Identity is settled before the connection is announced, so no early message is lost.
  sync.use(async (socket, next) => {
    try {
      socket.data.identity = await identify(socket.handshake.auth);
    } catch (error) {
      if (!(error instanceof TokenRejected || error instanceof AccessDenied)) return next(error);
      socket.data.denied = error.message;
    }
    return next();
  });

  sync.on('connection', (socket) => {
    if (socket.data.denied) {
      socket.emit('access-denied', { message: ACCESS_DENIED, reason: socket.data.denied });
      socket.disconnect(true);
      return;
    }
    const { identity } = socket.data;
    socket.join(roomOf(identity.userId));
    // At the token's expiry the transport is closed; the client reconnects with a fresh token.
    const expiry = setTimeout(() => socket.conn.close(), Math.max(0, identity.expiresAt - Date.now()));
    socket.on('disconnect', () => clearTimeout(expiry));

    socket.on(UPDATE_EVENT, async (message, ack) => {
      const reply = typeof ack === 'function' ? ack : (answer) => socket.emit('exception', answer);
      try {
        await verifier.verifyAccessToken(socket.handshake.auth?.token);
      } catch {
        reply(failure(ACCESS_DENIED));
        socket.conn.close();
        return;
      }
      try {
        if (Buffer.byteLength(JSON.stringify(message ?? null)) > maxBodyBytes) {
          throw new InvalidSyncInput(`The message is larger than ${maxBodyBytes} bytes`);
        }
        const stored = await service.receive(identity, message, socket.id);
        if (typeof ack === 'function') ack({ stored });
      } catch (error) {
        const known = error instanceof InvalidSyncInput || error instanceof WrongUser || error instanceof ChainConflict;
        if (!known) log.error('sync', 'storing an update failed', error);
        reply(failure(known ? error.message : 'Internal error'));
      }
    });
  });

  return {
    io,
    announce(userId, message, exceptSocketId) {
      const target = exceptSocketId ? sync.to(roomOf(userId)).except(exceptSocketId) : sync.to(roomOf(userId));
      target.emit(UPDATE_EVENT, message);
    },
    // Ends every client; the HTTP server it is attached to is closed by its owner. io.close() would close that
    // server too and wait for its 'close' event, which never comes when the owner closed it first.
    close: async () => {
      io.engine.close();
    },
  };
}
