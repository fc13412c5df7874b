import { inject } from '@angular/core';
import { type CanActivateFn, Router } from '@angular/router';

import { CognitoService } from '../identity/cognito.service';

/** The account pages need a signed-in user; everyone else goes to the start page. */
export const accountGuard: CanActivateFn = () => inject(CognitoService).getCurrentUser() !== null || inject(Router).parseUrl('/');
