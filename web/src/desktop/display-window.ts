import { isDesktop } from './desktop-global';
import { invokeShellCommand } from './shell-command';

export const DISPLAY_WINDOW_LABEL = 'display';
export const DISPLAY_WINDOW_PATH = '/display';
export const DISPLAY_WINDOW_WIDTH = 1280;
export const DISPLAY_WINDOW_HEIGHT = 720;

/** Opens the display window, or brings it forward when it is open already. */
export async function openDisplayWindow(): Promise<void> {
  if (!isDesktop()) {
    // A window of this name that is open already is reused and loads the path again.
    window.open(
      DISPLAY_WINDOW_PATH,
      DISPLAY_WINDOW_LABEL,
      `width=${DISPLAY_WINDOW_WIDTH},height=${DISPLAY_WINDOW_HEIGHT},toolbar=no,location=no`,
    );
    return;
  }
  const labels = await invokeShellCommand<string[]>('plugin:window|get_all_windows');
  if (labels.includes(DISPLAY_WINDOW_LABEL)) {
    await invokeShellCommand('plugin:window|set_focus', { label: DISPLAY_WINDOW_LABEL });
    return;
  }
  const options = {
    label: DISPLAY_WINDOW_LABEL,
    url: DISPLAY_WINDOW_PATH,
    title: document.title,
    width: DISPLAY_WINDOW_WIDTH,
    height: DISPLAY_WINDOW_HEIGHT,
  };
  // Not awaited: a window that cannot be created is not reported to the user.
  invokeShellCommand('plugin:webview|create_webview_window', { options }).catch((error: unknown) =>
    console.warn('Failed to open the display window:', error),
  );
}
