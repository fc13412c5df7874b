import { desktopGlobal, isDesktop } from './desktop-global';
import { findDesktopUpdate } from './desktop-update';
import { openDisplayWindow } from './display-window';
import { installExternalLinkHandler, openExternalUrl } from './external-url';
import { saveFile } from './save-file';
import { ShellCommandError } from './shell-command';
import { FakeShell } from './testing/fake-shell';

afterEach(() => {
  FakeShell.leave();
  vi.restoreAllMocks();
});

describe('shell detection', () => {
  it('sees no shell in a browser', () => {
    expect(desktopGlobal()).toBeUndefined();
    expect(isDesktop()).toBe(false);
  });

  it('reads the global the shell defined', () => {
    new FakeShell({}, { sport: 'petanque', updates: false });
    expect(desktopGlobal()).toEqual({ sport: 'petanque', updates: false });
    expect(isDesktop()).toBe(true);
  });
});

describe('saveFile', () => {
  it('offers the contents as a named download in a browser', async () => {
    const offered: { name: string; href: string }[] = [];
    vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(function (this: HTMLAnchorElement) {
      offered.push({ name: this.download, href: this.href });
    });
    URL.createObjectURL = vi.fn(() => 'blob:contents');
    URL.revokeObjectURL = vi.fn();

    await saveFile(new Blob(['{}']), 'Spring_Cup_export.json');

    expect(offered).toEqual([{ name: 'Spring_Cup_export.json', href: 'blob:contents' }]);
  });

  it('writes the bytes to the path the user chose in the shell', async () => {
    let written = '';
    const shell = new FakeShell({
      'plugin:dialog|save': () => '/home/ann/My Cup.json',
      'plugin:fs|write_file': (bytes) => {
        written = new TextDecoder().decode(bytes as Uint8Array);
        return null;
      },
    });

    await saveFile(new Blob(['{"a":1}']), 'Spring_Cup_export.json');

    expect(shell.calls[0]).toMatchObject({
      command: 'plugin:dialog|save',
      args: { options: { defaultPath: 'Spring_Cup_export.json' } },
    });
    expect(shell.calls[1]).toMatchObject({
      command: 'plugin:fs|write_file',
      headers: { path: '%2Fhome%2Fann%2FMy%20Cup.json', options: '{}' },
    });
    expect(written).toBe('{"a":1}');
  });

  it('writes nothing and raises nothing when the user cancels', async () => {
    const shell = new FakeShell({ 'plugin:dialog|save': () => null });
    await expect(saveFile(new Blob(['x']), 'a.json')).resolves.toBeUndefined();
    expect(shell.commands).toEqual(['plugin:dialog|save']);
  });

  it('rejects with the shell text when writing is refused', async () => {
    new FakeShell({
      'plugin:dialog|save': () => '/tmp/a.json',
      'plugin:fs|write_file': () => {
        throw 'forbidden path: /tmp/a.json';
      },
    });
    const failure = saveFile(new Blob(['x']), 'a.json');
    await expect(failure).rejects.toBeInstanceOf(ShellCommandError);
    await expect(failure).rejects.toThrow('forbidden path: /tmp/a.json');
  });
});

describe('openDisplayWindow', () => {
  it('opens, and then reuses, the named browser window', async () => {
    const open = vi.spyOn(window, 'open').mockReturnValue(null);
    await openDisplayWindow();
    await openDisplayWindow();
    const features = 'width=1280,height=720,toolbar=no,location=no';
    expect(open.mock.calls).toEqual([
      ['/display', 'display', features],
      ['/display', 'display', features],
    ]);
  });

  it('creates the shell window with the page title when there is none', async () => {
    document.title = 'Spring Cup';
    const shell = new FakeShell({
      'plugin:window|get_all_windows': () => ['main'],
      'plugin:webview|create_webview_window': () => null,
    });
    await openDisplayWindow();
    expect(shell.calls[1]).toMatchObject({
      command: 'plugin:webview|create_webview_window',
      args: { options: { label: 'display', url: '/display', title: 'Spring Cup', width: 1280, height: 720 } },
    });
  });

  it('focuses the shell window that is open already', async () => {
    const shell = new FakeShell({
      'plugin:window|get_all_windows': () => ['main', 'display'],
      'plugin:window|set_focus': () => null,
    });
    await openDisplayWindow();
    expect(shell.commands).toEqual(['plugin:window|get_all_windows', 'plugin:window|set_focus']);
    expect(shell.calls[1].args).toEqual({ label: 'display' });
  });

  it('reports no failure to create the shell window to the caller', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    new FakeShell({ 'plugin:window|get_all_windows': () => ['main'] });
    await expect(openDisplayWindow()).resolves.toBeUndefined();
    await vi.waitFor(() => expect(warn).toHaveBeenCalled());
  });
});

describe('openExternalUrl', () => {
  it('opens a new tab in a browser', async () => {
    const open = vi.spyOn(window, 'open').mockReturnValue(null);
    await openExternalUrl('https://example.org/docs');
    expect(open).toHaveBeenCalledWith('https://example.org/docs', '_blank', 'noopener');
  });

  it('asks the shell to open the address, without a named program', async () => {
    const shell = new FakeShell({ 'plugin:opener|open_url': () => null });
    await openExternalUrl('mailto:desk@example.org');
    expect(shell.calls).toEqual([{ command: 'plugin:opener|open_url', args: { url: 'mailto:desk@example.org' } }]);
  });

  it('rejects when the shell refuses the address', async () => {
    new FakeShell({
      'plugin:opener|open_url': () => {
        throw 'Not allowed to open url file:///etc/passwd';
      },
    });
    await expect(openExternalUrl('file:///etc/passwd')).rejects.toThrow('Not allowed to open url file:///etc/passwd');
  });
});

describe('external link handler', () => {
  let shell: FakeShell;
  let cancelled: boolean | undefined;
  // Runs after the handler and keeps the test page from navigating.
  const pageHandler = (event: Event) => {
    cancelled = event.defaultPrevented;
    event.preventDefault();
  };

  beforeAll(() => {
    installExternalLinkHandler();
    document.addEventListener('click', pageHandler);
  });
  afterAll(() => document.removeEventListener('click', pageHandler));

  beforeEach(() => {
    shell = new FakeShell({ 'plugin:opener|open_url': () => null });
    document.body.innerHTML = '';
    cancelled = undefined;
  });

  function clickInsideLink(href: string, target: string | null): HTMLAnchorElement {
    const anchor = document.createElement('a');
    anchor.href = href;
    if (target !== null) {
      anchor.setAttribute('target', target);
    }
    const label = document.createElement('span');
    anchor.appendChild(label);
    document.body.appendChild(anchor);
    label.click();
    return anchor;
  }

  it.each([
    { what: 'web link for a new tab', href: 'https://example.org/', target: '_blank', opened: true },
    { what: 'plain web link for a new tab', href: 'http://example.org/', target: '_blank', opened: true },
    { what: 'mail link for a new tab', href: 'mailto:desk@example.org', target: '_blank', opened: true },
    { what: 'web link in the same tab', href: 'https://example.org/', target: '_self', opened: false },
    { what: 'web link without target', href: 'https://example.org/', target: null, opened: false },
    { what: 'phone link for a new tab', href: 'tel:+4930123', target: '_blank', opened: false },
    { what: 'application page for a new tab', href: 'qor://localhost/start', target: '_blank', opened: false },
  ])('$what', ({ href, target, opened }) => {
    const anchor = clickInsideLink(href, target);
    expect(cancelled).toBe(opened);
    expect(shell.calls.map((call) => call.args)).toEqual(opened ? [{ url: anchor.href }] : []);
  });
});

describe('findDesktopUpdate', () => {
  it('asks nothing when the shell offers no self-update', async () => {
    const shell = new FakeShell({}, { sport: 'table_soccer', updates: false });
    expect(await findDesktopUpdate()).toBeUndefined();
    expect(shell.calls).toEqual([]);
  });

  it('finds nothing when the shell has no newer release', async () => {
    new FakeShell({ 'plugin:updater|check': () => null });
    expect(await findDesktopUpdate()).toBeUndefined();
  });

  it('downloads, then installs and restarts', async () => {
    const shell = new FakeShell({
      'plugin:updater|check': () => ({ rid: 4, version: '3.1.0', currentVersion: '3.0.9' }),
      'plugin:updater|download': () => 5,
      'plugin:updater|install': () => null,
      'plugin:process|restart': () => null,
    });
    const update = await findDesktopUpdate();
    expect(update?.version).toBe('3.1.0');

    await update?.download();
    await update?.install();

    expect(shell.calls.map(({ command, args }) => [command, args])).toEqual([
      ['plugin:updater|check', {}],
      ['plugin:updater|download', { rid: 4 }],
      ['plugin:updater|install', { updateRid: 4, bytesRid: 5 }],
      ['plugin:process|restart', {}],
    ]);
  });

  it('does not restart when the install is refused', async () => {
    const shell = new FakeShell({
      'plugin:updater|check': () => ({ rid: 1, version: '3.1.0' }),
      'plugin:updater|download': () => 2,
      'plugin:updater|install': () => {
        throw 'signature verification failed';
      },
    });
    const update = await findDesktopUpdate();
    await update?.download();
    await expect(update?.install()).rejects.toThrow('signature verification failed');
    expect(shell.commands).not.toContain('plugin:process|restart');
  });
});
