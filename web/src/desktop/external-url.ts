import { isDesktop } from './desktop-global';
import { invokeShellCommand } from './shell-command';

const EXTERNAL_LINK = /^(https?|mailto):/;

/** Opens the URL outside the application: a new browser tab, or the system's browser or mail program. */
export async function openExternalUrl(url: string): Promise<void> {
  if (!isDesktop()) {
    window.open(url, '_blank', 'noopener');
    return;
  }
  await invokeShellCommand('plugin:opener|open_url', { url });
}

/**
 * Sends clicks on links meant for a new tab to the system's browser. It listens in the capture phase, so it runs
 * before the page's own handlers; the shell's own link script skips the clicks it has cancelled.
 */
export function installExternalLinkHandler(): void {
  document.addEventListener('click', handleLinkClick, true);
}

function handleLinkClick(event: MouseEvent): void {
  const anchor = event.target instanceof Element ? event.target.closest('a') : null;
  if (!anchor || anchor.getAttribute('target') !== '_blank' || !EXTERNAL_LINK.test(anchor.href)) {
    return;
  }
  event.preventDefault();
  openExternalUrl(anchor.href).catch((error: unknown) => console.warn('Failed to open link:', error));
}
