import { desktopGlobal } from './desktop-global';
import { invokeShellCommand } from './shell-command';

/** A newer release the shell's updater has found. */
export interface DesktopUpdate {
  readonly version: string;
  download(): Promise<void>;
  /** Installs the downloaded release and restarts the program. */
  install(): Promise<void>;
}

interface FoundRelease {
  rid: number;
  version: string;
}

/** The newer release the shell offers, or nothing when it offers no self-update or has nothing newer. */
export async function findDesktopUpdate(): Promise<DesktopUpdate | undefined> {
  if (desktopGlobal()?.updates !== true) {
    return undefined;
  }
  const release = await invokeShellCommand<FoundRelease | null>('plugin:updater|check');
  return release ? new ShellUpdate(release) : undefined;
}

class ShellUpdate implements DesktopUpdate {
  private downloadRid?: number;

  constructor(private readonly release: FoundRelease) {}

  get version(): string {
    return this.release.version;
  }

  async download(): Promise<void> {
    this.downloadRid = await invokeShellCommand<number>('plugin:updater|download', { rid: this.release.rid });
  }

  async install(): Promise<void> {
    if (this.downloadRid === undefined) {
      throw new Error(`Update ${this.version} has not been downloaded`);
    }
    await invokeShellCommand('plugin:updater|install', { updateRid: this.release.rid, bytesRid: this.downloadRid });
    await invokeShellCommand('plugin:process|restart');
  }
}
