import { Routes } from '@angular/router';

import { MainComponent } from './main/main.component';
import { PlayerDbComponent } from './player-db.component';
import { SettingsComponent } from './settings/settings.component';

export const PLAYER_DB_ROUTES: Routes = [
  {
    path: '',
    component: PlayerDbComponent,
    children: [
      { path: '', pathMatch: 'full', component: MainComponent },
      { path: 'settings', component: SettingsComponent },
    ],
  },
];
