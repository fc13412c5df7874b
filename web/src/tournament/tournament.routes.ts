import { Routes } from '@angular/router';

import { courtsUnsavedChangesGuard } from './matches/courts/courts-unsaved-changes.guard';
import { providePrintDialog } from './matches/printing/print-dialog-binding';
import { TournamentComponent } from './tournament.component';

/** The pages of one open tournament, below its shell. */
export const TOURNAMENT_ROUTES: Routes = [
  {
    path: '',
    component: TournamentComponent,
    providers: [providePrintDialog()],
    children: [
      { path: 'entries', loadChildren: () => import('./check-in/check-in.routes').then((routes) => routes.CHECK_IN_ROUTES) },
      {
        path: 'messages',
        loadComponent: () => import('./matches/messages/messages.component').then((page) => page.MessagesComponent),
      },
      {
        path: 'active',
        loadComponent: () => import('./matches/active/active-matches.component').then((page) => page.ActiveMatchesComponent),
      },
      {
        path: 'courts',
        loadComponent: () => import('./matches/courts/courts.component').then((page) => page.CourtsComponent),
        canDeactivate: [courtsUnsavedChangesGuard],
      },
      {
        path: 'displays',
        loadComponent: () =>
          import('../display/manage/manage-displays.component').then((page) => page.ManageDisplaysComponent),
      },
      { path: 'settings', loadChildren: () => import('./setup/setup.routes').then((routes) => routes.SETUP_ROUTES) },
      {
        path: 'wizard',
        children: [
          {
            path: 'orvl-challenger',
            children: [
              {
                path: 'settings',
                loadComponent: () =>
                  import('./setup/wizards/orvl-challenger/orvl-challenger.component').then((page) => page.OrvlChallengerComponent),
              },
            ],
          },
        ],
      },
      // The bare address, until the shell has moved on to the tournament's current view.
      { path: '', pathMatch: 'full', children: [] },
      {
        path: ':disciplineId/:stageId/:view',
        loadComponent: () => import('./stages/discipline.component').then((page) => page.DisciplineComponent),
      },
      // Pages that do not exist yet keep the shell around an empty page, so the navigator's every address opens.
      { path: '**', children: [] },
    ],
  },
];
