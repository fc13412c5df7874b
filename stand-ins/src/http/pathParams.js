// Checks of the path parameters the cloud service's routes share: the sport key and the user the path names,
// which must be the caller (or, for an administrator, the user acted for).
import { HttpError } from './HttpError.js';
import { SPORT } from '../sync/transactionShape.js';

export function withSportParam(router) {
  router.param('sport', (req, res, next, sport) => {
    next(SPORT.test(sport) ? undefined : new HttpError(400, 'The sport must be a sport key such as "table_soccer"'));
  });
  return router;
}

export function requireOwnUserId(req, res, next) {
  next(req.params.userId === req.identity.userId ? undefined : new HttpError(403, 'Access denied: the path names another user'));
}
