import { inject } from '@angular/core';
import { type CanActivateFn, Router } from '@angular/router';

import { TabMasterElectionService } from '../../data/tabs/tab-master-election.service';

/** Only the main tab works with the local data; any other tab goes to "/not-main-tab". */
export const mainTabGuard: CanActivateFn = async () => {
  const router = inject(Router);
  return (await inject(TabMasterElectionService).isMainTab()) || router.parseUrl('/not-main-tab');
};
