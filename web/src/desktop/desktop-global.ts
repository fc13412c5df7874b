/** What the desktop shell tells its pages, frozen by the shell's start-up script. */
export interface DesktopGlobal {
  readonly sport: string;
  readonly updates: boolean;
}

declare global {
  interface Window {
    __QOR_DESKTOP__?: DesktopGlobal;
  }
}

/** The shell's global, or nothing in a browser and in code without a window (a worker). */
export function desktopGlobal(): DesktopGlobal | undefined {
  return typeof window === 'undefined' ? undefined : window.__QOR_DESKTOP__;
}

export function isDesktop(): boolean {
  return desktopGlobal() !== undefined;
}
