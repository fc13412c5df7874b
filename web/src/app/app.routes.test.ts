import { CanActivateFn } from '@angular/router';

import { appRoutes } from './app.routes';

const WORKING = ['mainTabGuard', 'appReadyGuard', 'forcedLoginGuard'];

describe('appRoutes', () => {
  it('lists every route with its guards in order, the tournament id after every fixed path', () => {
    const table = appRoutes.map((route) => [route.path, (route.canActivate ?? []).map((guard) => (guard as CanActivateFn).name)]);
    expect(table).toEqual([
      ['', []],
      ['not-main-tab', ['notMainTabGuard']],
      ['login', ['mainTabGuard']],
      ['list', WORKING],
      ['display', []],
      ['account', WORKING],
      ['player-db', WORKING],
      ['qor-components', []],
      [':tournamentId', WORKING],
    ]);
  });

  it('loads every page on first use', () => {
    const eager = appRoutes.filter((route) => route.component !== undefined).map((route) => route.path);
    expect(eager).toEqual([]);
  });
});
