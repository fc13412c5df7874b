// socket.io clients of the sync namespace that record what they receive.
import { io } from 'socket.io-client';

const UPDATE = 'tournament-transaction-update';

export function connectSync(urls, auth) {
  const socket = io(urls.syncSocket, { auth, transports: ['websocket'], reconnection: false, timeout: 5000 });
  socket.received = [];
  socket.on(UPDATE, (message) => socket.received.push(message));
  return socket;
}

export function connected(socket) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('socket did not connect')), 5000);
    socket.once('connect', () => {
      clearTimeout(timer);
      resolve(socket);
    });
    socket.once('connect_error', (error) => {
      clearTimeout(timer);
      reject(error);
    });
  });
}

export function deniedAndClosed(socket) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('no access-denied')), 5000);
    socket.once('access-denied', (payload) => {
      socket.once('disconnect', () => {
        clearTimeout(timer);
        resolve(payload);
      });
    });
  });
}

export function send(socket, message) {
  return socket.timeout(10_000).emitWithAck(UPDATE, message);
}

export async function until(condition, what, ms = 5000) {
  const end = Date.now() + ms;
  while (!condition()) {
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

export const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
