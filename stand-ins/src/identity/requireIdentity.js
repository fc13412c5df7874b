// Express guard: the request's identity or a 401/403 answer.
import { HttpError } from '../http/HttpError.js';
import { AccessDenied } from './IdentityVerifier.js';
import { TokenRejected } from './TokenIssuer.js';

export const OVERRIDE_HEADER = 'x-qor-user-id-override';

export function requireIdentity(verifier) {
  return async (req, res, next) => {
    try {
      req.identity = await verifier.identify(req.headers.authorization, req.headers[OVERRIDE_HEADER]);
      next();
    } catch (error) {
      if (error instanceof TokenRejected) next(new HttpError(401, error.message));
      else if (error instanceof AccessDenied) next(new HttpError(403, error.message));
      else next(error);
    }
  };
}
