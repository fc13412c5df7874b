import { inject } from '@angular/core';
import { type CanActivateFn, Router } from '@angular/router';

import { TabMasterElectionService } from '../../data/tabs/tab-master-election.service';

/** The not-main-tab page is for the other tabs; the main tab goes to the start page. */
export const notMainTabGuard: CanActivateFn = async () => {
  const router = inject(Router);
  return (await inject(TabMasterElectionService).isMainTab()) ? router.parseUrl('/') : true;
};
