import { Routes } from '@angular/router';

import { appReadyGuard } from './guards/app-ready.guard';
import { forcedLoginGuard } from './guards/forced-login.guard';
import { mainTabGuard } from './guards/main-tab.guard';
import { notMainTabGuard } from './guards/not-main-tab.guard';

// The router runs a route's guards together; when several refuse, the first in this order decides.
const WORKING_PAGE_GUARDS = [mainTabGuard, appReadyGuard, forcedLoginGuard];


export const appRoutes: Routes = [
  { path: '', pathMatch: 'full', redirectTo: 'list' },
  {
    path: 'not-main-tab',
    canActivate: [notMainTabGuard],
    loadComponent: () => import('./not-main-tab/not-main-tab.component').then((page) => page.NotMainTabComponent),
  },
  {
    path: 'login',
    canActivate: [mainTabGuard],
    loadComponent: () => import('../identity/login/login.component').then((page) => page.LoginComponent),
  },
  {
    path: 'list',
    canActivate: WORKING_PAGE_GUARDS,
    loadComponent: () =>
      import('./tournament-list/tournament-list.component').then((page) => page.TournamentListComponent),
  },
  // Display windows keep a replica: they never take part in the tab election and never sign in.
  { path: 'display', loadChildren: () => import('../display/display.routes').then((routes) => routes.DISPLAY_ROUTES) },
  {
    path: 'account',
    canActivate: WORKING_PAGE_GUARDS,
    loadChildren: () => import('../account/account.routes').then((routes) => routes.ACCOUNT_ROUTES),
  },
  {
    path: 'player-db',
    canActivate: WORKING_PAGE_GUARDS,
    loadChildren: () => import('../player-db/player-db.routes').then((routes) => routes.PLAYER_DB_ROUTES),
  },
  // The kit's demo page: a development aid, open without any guard.
  {
    path: 'qor-components',
    loadChildren: () =>
      import('../ui-kit/demo/qor-components-demo.module').then((module) => module.QorComponentsDemoModule),
  },
  // The open tournament and its pages. Matches any single segment, so it stays after every fixed path.
  {
    path: ':tournamentId',
    canActivate: WORKING_PAGE_GUARDS,
    loadChildren: () => import('../tournament/tournament.routes').then((routes) => routes.TOURNAMENT_ROUTES),
  },
];
