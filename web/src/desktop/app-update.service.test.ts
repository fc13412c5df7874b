import { TestBed } from '@angular/core/testing';
import { SwUpdate, VersionEvent } from '@angular/service-worker';
import { Subject } from 'rxjs';

import { AppUpdateService } from './app-update.service';
import { PAGE_RELOAD } from './page-reload';
import { PAGE_UNDER_SERVICE_WORKER } from './service-worker-control';
import { FakeShell } from './testing/fake-shell';

const THIRTY_MINUTES = 1_800_000;
const THREE_MINUTES = 180_000;

/** A promise the test settles by hand. */
function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (reason: unknown) => void;
  const promise = new Promise<T>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}

function createService(providers: unknown[] = [], underServiceWorker = true) {
  const reload = vi.fn();
  TestBed.configureTestingModule({
    providers: [
      { provide: PAGE_RELOAD, useValue: reload },
      { provide: PAGE_UNDER_SERVICE_WORKER, useValue: () => underServiceWorker },
      ...(providers as []),
    ],
  });
  return { service: TestBed.inject(AppUpdateService), reload };
}

beforeEach(() => {
  vi.useFakeTimers();
  vi.spyOn(console, 'info').mockImplementation(() => undefined);
});

afterEach(() => {
  TestBed.resetTestingModule();
  FakeShell.leave();
  vi.useRealTimers();
  vi.restoreAllMocks();
  document.body.innerHTML = '';
});

describe('AppUpdateService in the desktop shell', () => {
  const newerRelease = { rid: 1, version: '3.1.0' };

  it('checks at once and then every 30 minutes', async () => {
    const shell = new FakeShell({ 'plugin:updater|check': () => null });
    const { service } = createService();
    expect(service.desktop).toBe(true);

    await vi.advanceTimersByTimeAsync(0);
    expect(shell.commands).toEqual(['plugin:updater|check']);
    await vi.advanceTimersByTimeAsync(THIRTY_MINUTES - 1);
    expect(shell.commands.length).toBe(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(shell.commands.length).toBe(2);
    await vi.advanceTimersByTimeAsync(THIRTY_MINUTES);
    expect(shell.commands.length).toBe(3);
    expect(service.updateStatus()).toBe('idle');
  });

  it('shows downloading, then ready, and Reload installs and restarts', async () => {
    const download = deferred<number>();
    const shell = new FakeShell({
      'plugin:updater|check': () => newerRelease,
      'plugin:updater|download': () => download.promise,
      'plugin:updater|install': () => null,
      'plugin:process|restart': () => null,
    });
    const { service, reload } = createService();

    await vi.advanceTimersByTimeAsync(0);
    expect([service.updateStatus(), service.updateDownloading(), service.updateAvailable()]).toEqual([
      'downloading',
      true,
      false,
    ]);
    expect(console.info).toHaveBeenCalledWith('Downloading desktop version 3.1.0');

    download.resolve(7);
    await vi.advanceTimersByTimeAsync(0);
    expect([service.updateStatus(), service.updateDownloading(), service.updateAvailable()]).toEqual([
      'ready',
      false,
      true,
    ]);
    expect(service.desktopUpdate?.version).toBe('3.1.0');

    await service.activateUpdate();
    expect(shell.commands.slice(-2)).toEqual(['plugin:updater|install', 'plugin:process|restart']);
    expect(shell.calls.at(-2)?.args).toEqual({ updateRid: 1, bytesRid: 7 });
    expect(reload).not.toHaveBeenCalled();
  });

  it('warns and stays idle while the network is down, and tries again on the next tick', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const shell = new FakeShell({
      'plugin:updater|check': () => {
        throw 'Could not resolve host: download.brackora.app';
      },
    });
    const { service } = createService();

    await vi.advanceTimersByTimeAsync(THIRTY_MINUTES);
    expect(shell.commands).toEqual(['plugin:updater|check', 'plugin:updater|check']);
    expect(warn).toHaveBeenCalledTimes(2);
    expect(warn.mock.calls[0][0]).toBe('Desktop update check failed:');
    expect(service.updateStatus()).toBe('idle');
  });

  it('returns to idle when the download fails', async () => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    new FakeShell({
      'plugin:updater|check': () => newerRelease,
      'plugin:updater|download': () => {
        throw 'Download request failed with status: 404';
      },
    });
    const { service } = createService();
    await vi.advanceTimersByTimeAsync(0);
    expect(service.updateStatus()).toBe('idle');
    expect(service.desktopUpdate).toBeUndefined();
  });

  it('keeps a dismissed download going; it still ends ready', async () => {
    const download = deferred<number>();
    new FakeShell({ 'plugin:updater|check': () => newerRelease, 'plugin:updater|download': () => download.promise });
    const { service } = createService();
    await vi.advanceTimersByTimeAsync(0);

    service.dismissBanner();
    expect(service.updateStatus()).toBe('idle');
    download.resolve(2);
    await vi.advanceTimersByTimeAsync(0);
    expect(service.updateStatus()).toBe('ready');
  });

  it('after Dismiss keeps the downloaded update and checks no more', async () => {
    const shell = new FakeShell({ 'plugin:updater|check': () => newerRelease, 'plugin:updater|download': () => 2 });
    const { service } = createService();
    await vi.advanceTimersByTimeAsync(0);
    expect(service.updateStatus()).toBe('ready');

    service.dismissBanner();
    await vi.advanceTimersByTimeAsync(3 * THIRTY_MINUTES);
    expect(service.updateStatus()).toBe('idle');
    expect(service.desktopUpdate).toBeDefined();
    expect(shell.commands).toEqual(['plugin:updater|check', 'plugin:updater|download']);
  });

  it('asks nothing and shows nothing when the shell offers no self-update', async () => {
    const shell = new FakeShell({}, { sport: 'table_soccer', updates: false });
    const { service } = createService();
    await vi.advanceTimersByTimeAsync(2 * THIRTY_MINUTES);
    expect(shell.calls).toEqual([]);
    expect(service.updateStatus()).toBe('idle');
  });

  it('does no start-up check of the web files', async () => {
    new FakeShell({ 'plugin:updater|check': () => null });
    const { service } = createService();
    document.body.innerHTML = '<div id="startscreen"><div id="splash-message"></div></div>';
    await service.startUpCheckAndUpdate();
    expect(document.getElementById('splash-message')?.textContent).toBe('');
  });
});

describe('AppUpdateService in a browser', () => {
  class FakeSwUpdate {
    isEnabled = true;
    readonly versionUpdates = new Subject<VersionEvent>();
    readonly checkForUpdate = vi.fn(async () => false);
  }

  function createBrowserService(serviceWorker = new FakeSwUpdate(), underServiceWorker = true) {
    return { ...createService([{ provide: SwUpdate, useValue: serviceWorker }], underServiceWorker), serviceWorker };
  }

  const version = (hash: string) => ({ hash });

  it('follows the service worker events', () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const { service, serviceWorker } = createBrowserService();
    expect(service.desktop).toBe(false);

    const steps: [VersionEvent, string][] = [
      [{ type: 'VERSION_DETECTED', version: version('b2') }, 'downloading'],
      [{ type: 'VERSION_READY', currentVersion: version('a1'), latestVersion: version('b2') }, 'ready'],
      [{ type: 'VERSION_INSTALLATION_FAILED', version: version('c3'), error: 'quota' }, 'failed'],
    ];
    for (const [event, status] of steps) {
      serviceWorker.versionUpdates.next(event);
      expect(service.updateStatus()).toBe(status);
    }
    expect(console.info).toHaveBeenCalledWith('New app version ready for use: b2');
    expect(console.error).toHaveBeenCalledWith("Failed to install app version 'c3': quota");
    expect(service.updateAvailable()).toBe(true);
  });

  it('checks every 3 minutes, the first time 3 minutes after start', async () => {
    const { serviceWorker } = createBrowserService();
    await vi.advanceTimersByTimeAsync(THREE_MINUTES - 1);
    expect(serviceWorker.checkForUpdate).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(1);
    expect(serviceWorker.checkForUpdate).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(THREE_MINUTES);
    expect(serviceWorker.checkForUpdate).toHaveBeenCalledTimes(2);
    expect(console.info).toHaveBeenCalledWith('Already on the latest version.');
  });

  it.each([
    { failure: 'No internet connection', logged: false },
    { failure: 'Service workers are disabled or not supported by this browser', logged: false },
    { failure: 'Unexpected answer', logged: true },
  ])('logs a failed periodic check "$failure": $logged', async ({ failure, logged }) => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const { serviceWorker } = createBrowserService();
    serviceWorker.checkForUpdate.mockRejectedValue(new Error(failure));
    await vi.advanceTimersByTimeAsync(THREE_MINUTES);
    expect(error.mock.calls).toEqual(logged ? [['Failed to check for updates:', failure]] : []);
  });

  it('does nothing without an enabled service worker', async () => {
    const serviceWorker = new FakeSwUpdate();
    serviceWorker.isEnabled = false;
    const { service } = createBrowserService(serviceWorker);
    document.body.innerHTML = '<div id="startscreen"><div id="splash-message"></div></div>';

    await service.startUpCheckAndUpdate();
    await vi.advanceTimersByTimeAsync(10 * THREE_MINUTES);
    serviceWorker.versionUpdates.next({ type: 'VERSION_DETECTED', version: version('b2') });

    expect(serviceWorker.checkForUpdate).not.toHaveBeenCalled();
    expect(service.updateStatus()).toBe('idle');
    expect(document.getElementById('splash-message')?.textContent).toBe('');
  });

  it('Reload and Dismiss reload the page and hide the banner', () => {
    const { service, serviceWorker, reload } = createBrowserService();
    serviceWorker.versionUpdates.next({
      type: 'VERSION_READY',
      currentVersion: version('a1'),
      latestVersion: version('b2'),
    });
    service.dismissBanner();
    expect(service.updateStatus()).toBe('idle');
    void service.activateUpdate();
    expect(reload).toHaveBeenCalledTimes(1);
  });

  describe('start-up check', () => {
    beforeEach(() => {
      document.body.innerHTML = '<div id="startscreen"><div id="splash-message"></div></div>';
    });
    const message = () => document.getElementById('splash-message')?.textContent;

    it('shows its progress on the start screen and reloads for a new version', async () => {
      const { service, serviceWorker, reload } = createBrowserService();
      const found = deferred<boolean>();
      serviceWorker.checkForUpdate.mockReturnValue(found.promise);

      const check = service.startUpCheckAndUpdate();
      expect(message()).toBe('Checking for updates...');
      serviceWorker.versionUpdates.next({ type: 'VERSION_DETECTED', version: version('b2') });
      expect(message()).toBe('Downloading update...');
      serviceWorker.versionUpdates.next({
        type: 'VERSION_READY',
        currentVersion: version('a1'),
        latestVersion: version('b2'),
      });
      expect(message()).toBe('Update complete. Reloading...');
      found.resolve(true);
      await check;

      expect(reload).toHaveBeenCalledTimes(1);
      serviceWorker.versionUpdates.next({ type: 'VERSION_DETECTED', version: version('c3') });
      expect(message()).toBe('Update complete. Reloading...');
    });

    it('starts the application at once on a first visit, which no service worker serves yet', async () => {
      const { service, serviceWorker } = createBrowserService(new FakeSwUpdate(), false);
      await service.startUpCheckAndUpdate();
      expect(serviceWorker.checkForUpdate).not.toHaveBeenCalled();
      expect(message()).toBe('');
    });

    it('starts the application when there is nothing new', async () => {
      const { service, reload } = createBrowserService();
      await service.startUpCheckAndUpdate();
      expect(reload).not.toHaveBeenCalled();
      expect(message()).toBe('Checking for updates...');
    });

    it.each([
      { failure: 'Service worker is disabled', logged: false },
      { failure: 'No internet connection', logged: true },
    ])('logs a failed check "$failure": $logged', async ({ failure, logged }) => {
      const error = vi.spyOn(console, 'error').mockImplementation(() => undefined);
      const { service, serviceWorker, reload } = createBrowserService();
      serviceWorker.checkForUpdate.mockRejectedValue(new Error(failure));
      await service.startUpCheckAndUpdate();
      expect(error.mock.calls.length).toBe(logged ? 1 : 0);
      expect(reload).not.toHaveBeenCalled();
    });
  });
});

describe('start screen', () => {
  it('fades out over 200 ms, is then removed, and a second removal finds nothing', async () => {
    document.body.innerHTML = '<div id="startscreen"></div>';
    const screen = document.getElementById('startscreen')!;
    const { service } = createService();

    service.removeSplashScreen();
    expect([screen.style.opacity, screen.style.transition]).toEqual(['0', 'opacity 0.2s ease-out']);
    await vi.advanceTimersByTimeAsync(199);
    expect(document.getElementById('startscreen')).not.toBeNull();
    await vi.advanceTimersByTimeAsync(1);
    expect(document.getElementById('startscreen')).toBeNull();
    expect(() => service.removeSplashScreen()).not.toThrow();
  });
});
