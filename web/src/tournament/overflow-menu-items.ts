import type { TournamentState } from '../engine/records/states';

/** One entry of the tournament's overflow menu: a translation key, an icon and what choosing it does. */
export interface OverflowMenuItem {
  label: string;
  icon: string;
  choose: () => unknown;
}

export interface OverflowMenuActions {
  print?: () => unknown;
  toggleFullscreen: () => unknown;
  endTournament: () => unknown;
}

/** The menu in order: the page's top items, print, full screen, the page's end items, ending the tournament. */
export function overflowMenuItems(
  state: TournamentState,
  fullscreen: boolean,
  actions: OverflowMenuActions,
  { top = [], end = [] }: { top?: readonly OverflowMenuItem[]; end?: readonly OverflowMenuItem[] } = {},
): OverflowMenuItem[] {
  const print = actions.print;
  return [
    ...top,
    ...(print && (state === 'running' || state === 'finished')
      ? [{ label: 'TOURNAMENT-MENU-PRINT', icon: 'print', choose: print }]
      : []),
    fullscreen
      ? { label: 'TOURNAMENT-MENU-FULLSCREEN_EXIT', icon: 'fullscreen_exit', choose: actions.toggleFullscreen }
      : { label: 'TOURNAMENT-MENU-FULLSCREEN_ENTER', icon: 'fullscreen', choose: actions.toggleFullscreen },
    ...end,
    ...(state === 'running'
      ? [{ label: 'TOURNAMENT-MENU-END_TOURNAMENT', icon: 'disabled_by_default', choose: actions.endTournament }]
      : []),
  ];
}
