import { HttpEvent, HttpHandlerFn, HttpInterceptorFn, HttpRequest } from '@angular/common/http';
import { inject, Injectable } from '@angular/core';
import { defer, Observable, switchMap } from 'rxjs';

import { AuthenticationService } from './authentication.service';
import { CognitoService } from './cognito.service';

/** The header by which a caller asks for the user's token; it never leaves the application. */
export const AUTH_MARKER_HEADER = 'auth';
export const USER_ID_OVERRIDE_HEADER = 'x-qor-user-id-override';

/** Puts the user's access token on every request that carries the marker header. */
@Injectable({ providedIn: 'root' })
export class AuthInterceptor {
  private readonly cognito = inject(CognitoService);
  private readonly authentication = inject(AuthenticationService);

  intercept(request: HttpRequest<unknown>, next: HttpHandlerFn): Observable<HttpEvent<unknown>> {
    if (!request.headers.has(AUTH_MARKER_HEADER)) {
      return next(request);
    }
    const unmarked = request.headers.delete(AUTH_MARKER_HEADER);
    // Without a token the request fails here, unsent.
    return defer(() => this.cognito.getAccessToken()).pipe(
      switchMap((token) => {
        let headers = unmarked.set('Authorization', token);
        const user = this.authentication.user();
        if (this.authentication.userIdOverriden() && user) {
          headers = headers.set(USER_ID_OVERRIDE_HEADER, user._id);
        }
        return next(request.clone({ headers }));
      }),
    );
  }
}

/** The interceptor in the form the application's HTTP client takes. */
export const authInterceptor: HttpInterceptorFn = (request, next) => inject(AuthInterceptor).intercept(request, next);
