import { InjectionToken } from '@angular/core';
import { io, type ManagerOptions, type Socket, type SocketOptions } from 'socket.io-client';

/** Makes a socket.io client socket; tests hand in a fake one. */
export type ConnectSocket = (url: string, options: Partial<ManagerOptions & SocketOptions>) => Socket;

export const SOCKET_IO_CONNECT = new InjectionToken<ConnectSocket>('SOCKET_IO_CONNECT', {
  providedIn: 'root',
  factory: () => io,
});
