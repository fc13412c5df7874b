import { computed, DestroyRef, inject, Injectable, signal } from '@angular/core';
import { takeUntilDestroyed } from '@angular/core/rxjs-interop';
import { SwUpdate, VersionEvent } from '@angular/service-worker';
import { interval, timer } from 'rxjs';

import { isDesktop } from './desktop-global';
import { DesktopUpdate, findDesktopUpdate } from './desktop-update';
import { PAGE_RELOAD } from './page-reload';
import { PAGE_UNDER_SERVICE_WORKER } from './service-worker-control';
import { removeSplashScreen, updateSplashScreen } from './splash-screen';

export type UpdateStatus = 'idle' | 'downloading' | 'ready' | 'failed';

export const DESKTOP_CHECK_INTERVAL_MS = 1_800_000;
export const BROWSER_CHECK_INTERVAL_MS = 180_000;

/** The update state of this page: the shell's updater in the desktop shell, the service worker in a browser. */
@Injectable({ providedIn: 'root' })
export class AppUpdateService {
  private readonly status = signal<UpdateStatus>('idle');
  private readonly reloadPage = inject(PAGE_RELOAD);
  private readonly pageUnderServiceWorker = inject(PAGE_UNDER_SERVICE_WORKER);
  private readonly destroyRef = inject(DestroyRef);

  readonly updateStatus = this.status.asReadonly();
  readonly updateAvailable = computed(() => this.status() === 'ready' || this.status() === 'failed');
  readonly updateDownloading = computed(() => this.status() === 'downloading');
  readonly desktop = isDesktop();
  desktopUpdate?: DesktopUpdate;
  /** The service worker, when this is a browser build that has it enabled. */
  private readonly serviceWorker = this.desktop
    ? undefined
    : enabledServiceWorker(inject(SwUpdate, { optional: true }));

  constructor() {
    if (this.desktop) {
      timer(0, DESKTOP_CHECK_INTERVAL_MS)
        .pipe(takeUntilDestroyed(this.destroyRef))
        .subscribe(() => void this.checkDesktopUpdate());
    } else if (this.serviceWorker) {
      const serviceWorker = this.serviceWorker;
      serviceWorker.versionUpdates
        .pipe(takeUntilDestroyed(this.destroyRef))
        .subscribe((event) => this.onVersionEvent(event));
      interval(BROWSER_CHECK_INTERVAL_MS)
        .pipe(takeUntilDestroyed(this.destroyRef))
        .subscribe(() => void this.checkServiceWorker(serviceWorker));
    }
  }

  async checkDesktopUpdate(): Promise<void> {
    if (this.desktopUpdate || this.status() === 'downloading') {
      return;
    }
    try {
      const update = await findDesktopUpdate();
      if (!update) {
        return;
      }
      console.info(`Downloading desktop version ${update.version}`);
      this.status.set('downloading');
      await update.download();
      this.desktopUpdate = update;
      this.status.set('ready');
    } catch (error: unknown) {
      console.warn('Desktop update check failed:', error);
      this.status.set('idle');
    }
  }

  /** Installs the downloaded desktop update and restarts, or reloads the page for a new web version. */
  async activateUpdate(): Promise<void> {
    if (this.desktop && this.desktopUpdate) {
      // A failed install is left to the global error handler; the installed program stays as it was.
      await this.desktopUpdate.install();
      return;
    }
    this.reloadPage();
  }

  /** Hides the banner; a downloaded desktop update stays kept, so the banner returns only after a restart. */
  dismissBanner(): void {
    this.status.set('idle');
  }

  /** The browser's check before the application is shown; reloads the page when it finds a new version. */
  async startUpCheckAndUpdate(): Promise<void> {
    const serviceWorker = this.serviceWorker;
    if (!serviceWorker || !this.pageUnderServiceWorker()) {
      return;
    }
    this.updateSplashScreen('Checking for updates...');
    const progress = serviceWorker.versionUpdates.subscribe((event) => {
      if (event.type === 'VERSION_DETECTED') {
        this.updateSplashScreen('Downloading update...');
      } else if (event.type === 'VERSION_READY') {
        this.updateSplashScreen('Update complete. Reloading...');
      }
    });
    try {
      if (await serviceWorker.checkForUpdate()) {
        this.reloadPage();
      }
    } catch (error: unknown) {
      if (!messageOf(error).includes('disabled')) {
        console.error('Failed to check for updates:', error);
      }
    } finally {
      progress.unsubscribe();
    }
  }

  removeSplashScreen(): void {
    removeSplashScreen();
  }

  updateSplashScreen(text: string): void {
    updateSplashScreen(text);
  }

  private onVersionEvent(event: VersionEvent): void {
    switch (event.type) {
      case 'VERSION_DETECTED':
        console.info(`Downloading new app version: ${event.version.hash}`);
        this.status.set('downloading');
        break;
      case 'VERSION_READY':
        console.info(`Current app version: ${event.currentVersion.hash}`);
        console.info(`New app version ready for use: ${event.latestVersion.hash}`);
        this.status.set('ready');
        break;
      case 'VERSION_INSTALLATION_FAILED':
        console.error(`Failed to install app version '${event.version.hash}': ${event.error}`);
        this.status.set('failed');
        break;
    }
  }

  private async checkServiceWorker(serviceWorker: SwUpdate): Promise<void> {
    try {
      const found = await serviceWorker.checkForUpdate();
      console.info(found ? 'A new version is available.' : 'Already on the latest version.');
    } catch (error: unknown) {
      const message = messageOf(error);
      if (!message.includes('No internet connection') && !message.includes('disabled')) {
        console.error('Failed to check for updates:', message);
      }
    }
  }
}

function enabledServiceWorker(swUpdate: SwUpdate | null): SwUpdate | undefined {
  return swUpdate?.isEnabled ? swUpdate : undefined;
}

function messageOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}
