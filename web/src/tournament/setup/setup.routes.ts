import { Routes } from '@angular/router';

import { DisciplineSettingsComponent } from './discipline-settings.component';
import { ExpertComponent } from './expert.component';
import { InfoComponent } from './info.component';
import { NewTournamentComponent } from './new-tournament.component';

/** The setup pages below the tournament's "settings". */
export const SETUP_ROUTES: Routes = [
  {
    path: '',
    component: NewTournamentComponent,
    children: [
      { path: '', pathMatch: 'full', redirectTo: 'info' },
      { path: 'info', component: InfoComponent },
      { path: 'settings', component: DisciplineSettingsComponent },
      { path: 'expert', component: ExpertComponent },
    ],
  },
];
