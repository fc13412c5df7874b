import type { TournamentState } from '../engine/records/states';

/** Where a sidebar button leads; each is one of the tournament navigator's destinations. */
export type TournamentDestination = 'active' | 'tournament' | 'entries' | 'courts' | 'messages' | 'displays' | 'settings';

/** A sidebar button of the tournament, or the line between the playing items and the rest. */
export type TournamentSidebarItem =
  | { kind: 'item'; icon: string; active: boolean; destination: TournamentDestination }
  | { kind: 'separator' };

// The setup pages all count as the settings.
const SETTINGS_PAGES = new Set(['info', 'settings', 'expert']);

/** The name the sidebar marks: the address's last segment, the setup pages all named "settings". */
export function tournamentRouteName(segments: readonly string[]): string {
  const last = segments.at(-1) ?? '';
  return SETTINGS_PAGES.has(last) ? 'settings' : last;
}

/** The tournament's sidebar, in order, for its state and the page shown. */
export function tournamentSidebarItems(
  state: TournamentState,
  shareOnResultPage: boolean,
  routeName: string,
): TournamentSidebarItem[] {
  const playing = state !== 'planned' && state !== 'check-in' && state !== 'pre-registration';
  const item = (icon: string, activeOn: readonly string[], destination: TournamentDestination): TournamentSidebarItem => ({
    kind: 'item',
    icon,
    active: activeOn.includes(routeName),
    destination,
  });
  return [
    ...(playing ? [item('star', ['active'], 'active'), item('emoji_events', ['main'], 'tournament')] : []),
    ...(playing ? [{ kind: 'separator' } as const] : []),
    ...(state !== 'planned' ? [item('add-player', ['check-in', 'pre-registration'], 'entries')] : []),
    item('foosball', ['courts'], 'courts'),
    ...(shareOnResultPage ? [item('chat', ['messages'], 'messages')] : []),
    item('tv', ['displays'], 'displays'),
    item('settings', ['settings'], 'settings'),
  ];
}
