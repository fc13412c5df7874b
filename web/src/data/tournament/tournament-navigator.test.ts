import type { Router } from '@angular/router';

import type { TournamentReader } from '../../engine/tournament-reader';
import { TournamentNavigator } from './tournament-navigator';
import type { TournamentWizards } from './tournament-wizards';

const ID = 'qor:NavCup';

function navigator(state: string, settingsRoute?: string) {
  const urls: string[] = [];
  const router = {
    navigateByUrl: async (url: string, extras: { replaceUrl?: boolean }) => {
      urls.push(extras.replaceUrl ? url : `${url} (new entry)`);
      return true;
    },
  } as unknown as Router;
  const reader = {
    tournamentById: () => ({ _id: ID, state, wizzard: settingsRoute ? 'challenger' : undefined }),
    tournamentState: () => state,
  } as unknown as TournamentReader;
  const wizards: TournamentWizards = {
    getSettingsUrl: (wizzard) => (wizzard === 'challenger' ? settingsRoute : undefined),
    getBeforePreliminaryHook: () => undefined,
  };
  return { navigate: new TournamentNavigator(router, ID, reader, wizards), urls };
}

describe('TournamentNavigator', () => {
  it.each([
    ['toSettings', 'planned', undefined, `/${ID}/settings`],
    ['toSettings', 'planned', '//challenger/setup', `/${ID}/challenger/setup`],
    ['toAllSettings', 'planned', '/challenger', `/${ID}/settings`],
    ['toCheckIn', 'check-in', undefined, `/${ID}/entries/check-in`],
    ['toPreRegistration', 'planned', undefined, `/${ID}/entries/pre-registration`],
    ['toEntries', 'pre-registration', undefined, `/${ID}/entries/pre-registration`],
    ['toEntries', 'running', undefined, `/${ID}/entries/check-in`],
    ['toActiveMatches', 'running', undefined, `/${ID}/active`],
    ['toCourts', 'running', undefined, `/${ID}/courts`],
    ['toMessages', 'running', undefined, `/${ID}/messages`],
    ['toScreens', 'running', undefined, `/${ID}/displays`],
  ] as const)('%s in state %s (wizard route %s) goes to %s', async (target, state, route, url) => {
    const { navigate, urls } = navigator(state, route);
    await navigate[target]();
    expect(urls).toEqual([url]);
  });

  it.each([
    ['planned', false, `/${ID}/settings`],
    ['check-in', false, `/${ID}/entries/check-in`],
    ['pre-registration', false, `/${ID}/entries/pre-registration`],
    ['ready', true, `/${ID}/active`],
    ['running', false, `/${ID}/d1/s1/main`],
    ['finished', true, `/${ID}/d1/s1/main`],
    ['cancelled', false, `/${ID}/d1/s1/main`],
  ])('toTournament in state %s (initial %s) goes to %s', async (state, initial, url) => {
    const { navigate, urls } = navigator(state);
    await navigate.toTournament('d1', 's1', { initial });
    expect(urls).toEqual([url]);
  });

  it('opens stage views and refuses an unknown view or state', async () => {
    const { navigate, urls } = navigator('unheard-of');
    await navigate.toCreateElimination('d1', 's1');
    await navigate.toCreatePoules('d1', 's1');
    await navigate.toDisciplineView('d1', 's1', 'edit-groups');
    expect(() => navigate.toDisciplineView('d1', 's1', 'nowhere' as never)).toThrow('Unknown discipline view nowhere');
    await navigate.toTournament('d1', 's1');
    expect(urls).toEqual([`/${ID}/d1/s1/create-elimination`, `/${ID}/d1/s1/create-poules`, `/${ID}/d1/s1/edit-groups`]);
  });
});
