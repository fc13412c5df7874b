import { inject, Injectable, Injector } from '@angular/core';

import type { PresentationUrls } from '../../config/app-config';
import { QOR_APP_CONFIG } from '../../config/startup-tokens';
import { SOCKET_IO_CONNECT } from '../../data/sync/socket-connect';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import { BroadcastChannelAdapter } from '../protocol/broadcast-channel-adapter';
import type { DisplayDataSource } from '../protocol/display-data-source';
import { SocketIoAdapter, type SocketIoAdapterSettings } from './socket-io-adapter';

export const REMOTE_SERVICES: Record<string, keyof PresentationUrls> = {
  tvx: 'production',
  'tvx-local': 'local',
  'tvx-stage': 'staging',
};

/** The endpoints of a remote key, or none when the key names no remote service (or it has no address). */
export function remoteSettings(key: string | null, urls: PresentationUrls | undefined): SocketIoAdapterSettings | undefined {
  const service = key !== null && Object.hasOwn(REMOTE_SERVICES, key) ? REMOTE_SERVICES[key] : undefined;
  const base = service && urls?.[service]?.replace(/\/+$/, '');
  return base ? { url: `${base}/presentation`, backendUrl: `${base}/commander` } : undefined;
}

/** Picks the transport of a display by the first path segment after "display". */
@Injectable()
export class DisplayDataSources {
  private readonly urls = inject(QOR_APP_CONFIG).presentationUrls;
  private readonly connect = inject(SOCKET_IO_CONNECT);
  // Made only for a display that follows this machine.
  private readonly injector = inject(Injector);

  forKey(key: string | null): DisplayDataSource {
    const settings = remoteSettings(key, this.urls);
    if (settings) return new SocketIoAdapter(settings, this.connect);
    if (key !== null && Object.hasOwn(REMOTE_SERVICES, key)) {
      LoggerFactory.get('MainComponent').error(`No address of the presentation service for "${key}"; the display follows this machine`);
    }
    return this.injector.get(BroadcastChannelAdapter);
  }
}
