import { DesktopGlobal, desktopGlobal } from '../desktop/desktop-global';
import { LoggerFactory } from '../engine/logging/logger-factory';
import { HOST_SPORTS } from './host-sports';

export const DEFAULT_SPORT = 'table_soccer';

const log = LoggerFactory.get('SportService');

/** Which sport this page is for; only the start-up reads it, the rest of the application asks the configuration. */
export class SportService {
  static get value(): string {
    return SportService.select(desktopGlobal(), globalThis.location?.hostname ?? '');
  }

  /** The shell's sport when it names one, else the host's, else table soccer. */
  static select(desktop: DesktopGlobal | undefined, hostName: string): string {
    if (typeof desktop?.sport === 'string' && desktop.sport !== '') {
      log.debug('Found Sport from desktop shell:', desktop.sport);
      return desktop.sport;
    }
    log.debug('Loading sport for domain:', hostName);
    const sport = HOST_SPORTS.get(hostName) ?? DEFAULT_SPORT;
    log.debug('Found Sport:', sport);
    return sport;
  }
}
