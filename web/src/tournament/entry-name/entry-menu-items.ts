import type { MatchState } from '../../engine';

export type EntryMenuItemId =
  | 'view-payments'
  | 'clear-reannouncement'
  | 'reannounce'
  | 'pause-and-set-back'
  | 'pause'
  | 'unpause'
  | 'unmark'
  | 'mark'
  | 'edit'
  | 'deactivate'
  | 'reactivate';

export interface EntryMenuItem {
  id: EntryMenuItemId;
  icon: string;
  /** A translation key. */
  label: string;
}

/** What decides the items of an entry's menu. */
export interface EntryMenuState {
  team: boolean;
  paused: boolean;
  marked: boolean;
  removed: boolean;
  /** Opened from the check-in page or the pre-registrations. */
  checkInMode: boolean;
  matchState: MatchState | undefined;
  reannouncements: number;
  entryFeeEnabled: boolean;
  disciplineKnown: boolean;
}

/** The items of an entry's menu, top to bottom, below its header. */
export function entryMenuItems(state: EntryMenuState): EntryMenuItem[] {
  const running = state.matchState === 'running';
  const pausable = !state.paused && !state.removed && !state.checkInMode;
  const items: (EntryMenuItem | false)[] = [
    state.entryFeeEnabled && { id: 'view-payments', icon: 'payments', label: 'TOURNAMENT-ENTRY_MENU-VIEW_PAYMENTS' },
    running &&
      state.reannouncements > 0 && {
        id: 'clear-reannouncement',
        icon: 'cancel_presentation',
        label: 'TOURNAMENT-ENTRY_MENU-CLEAR_REANNOUNCE',
      },
    running && { id: 'reannounce', icon: 'campaign', label: 'TOURNAMENT-ENTRY_MENU-REANNOUNCE' },
    pausable &&
      (running || state.matchState === 'planned') && {
        id: 'pause-and-set-back',
        icon: 'pause_circle',
        label: 'TOURNAMENT-ENTRY_MENU-PAUSE_AND_SET_BACK',
      },
    pausable && !running && state.matchState !== 'planned' && { id: 'pause', icon: 'pause_circle', label: 'TOURNAMENT-ENTRY_MENU-PAUSE' },
    state.paused && { id: 'unpause', icon: 'pause_circle', label: 'TOURNAMENT-ENTRY_MENU-UNPAUSE' },
    state.marked
      ? { id: 'unmark', icon: 'star_border', label: 'TOURNAMENT-ENTRY_MENU-UNMARK' }
      : { id: 'mark', icon: 'star_border', label: 'TOURNAMENT-ENTRY_MENU-MARK' },
    state.disciplineKnown && {
      id: 'edit',
      icon: 'edit',
      label: state.team ? 'TOURNAMENT-ENTRY_MENU-EDIT_PLAYERS' : 'TOURNAMENT-ENTRY_MENU-EDIT_PLAYER',
    },
    state.removed
      ? { id: 'reactivate', icon: 'play_circle', label: 'TOURNAMENT-ENTRY_MENU-REACTIVATE' }
      : { id: 'deactivate', icon: 'delete', label: 'TOURNAMENT-ENTRY_MENU-DEACTIVATE' },
  ];
  return items.filter((item): item is EntryMenuItem => item !== false);
}
