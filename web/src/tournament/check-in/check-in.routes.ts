import { Routes } from '@angular/router';

import { CheckInComponent } from './check-in.component';
import { EntriesComponent } from './entries.component';

/** The entries page and its views. */
export const CHECK_IN_ROUTES: Routes = [
  {
    path: '',
    component: EntriesComponent,
    children: [
      // The page moves on to the view of the tournament's state once the tournament is open.
      { path: '', pathMatch: 'full', children: [] },
      // A route per view, so that changing the view makes the page (and its flow) anew.
      { path: 'check-in', component: CheckInComponent },
      { path: 'pre-registration', component: CheckInComponent },
      { path: ':viewState', component: CheckInComponent },
    ],
  },
];
