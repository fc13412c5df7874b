import { isDesktop } from './desktop-global';
import { invokeShellCommand } from './shell-command';

/** Saves the contents under a name the user confirms; a cancelled save dialog writes nothing and is no error. */
export async function saveFile(contents: Blob, name: string): Promise<void> {
  if (!isDesktop()) {
    downloadInBrowser(contents, name);
    return;
  }
  const path = await invokeShellCommand<string | null>('plugin:dialog|save', { options: { defaultPath: name } });
  if (path === null) {
    return;
  }
  const bytes = new Uint8Array(await contents.arrayBuffer());
  await invokeShellCommand('plugin:fs|write_file', bytes, { path: encodeURIComponent(path), options: '{}' });
}

function downloadInBrowser(contents: Blob, name: string): void {
  const url = URL.createObjectURL(contents);
  const anchor = document.createElement('a');
  anchor.href = url;
  anchor.download = name;
  anchor.click();
  // The download has taken the contents once the click has been handled.
  setTimeout(() => URL.revokeObjectURL(url));
}
