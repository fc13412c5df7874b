import { Routes } from '@angular/router';

import { AccountComponent } from './account.component';
import { accountGuard } from './account.guard';
import { ApiComponent } from './api/api.component';
import { AccountInfoComponent } from './info/account-info.component';
import { OrganizationsComponent } from './organizations/organizations.component';
import { PreferencesComponent } from './preferences/preferences.component';
import { ResultsPageComponent } from './results-page/results-page.component';

export const ACCOUNT_ROUTES: Routes = [
  {
    path: '',
    component: AccountComponent,
    canActivate: [accountGuard],
    children: [
      { path: '', pathMatch: 'full', redirectTo: 'info' },
      { path: 'info', component: AccountInfoComponent },
      { path: 'results-page', component: ResultsPageComponent },
      { path: 'preferences', component: PreferencesComponent },
      { path: 'organizations', component: OrganizationsComponent },
      { path: 'api', component: ApiComponent },
    ],
  },
];
