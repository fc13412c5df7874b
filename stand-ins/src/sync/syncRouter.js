// Full synchronisation over HTTP: the tournament list, one tournament's comparison, and the upload of what the service lacks.
import express from 'express';
import { jsonBody } from '../http/jsonBody.js';
import { HttpError } from '../http/HttpError.js';
import { requireIdentity } from '../identity/requireIdentity.js';
import { ChainConflict, InvalidSyncInput, WrongUser } from './SyncErrors.js';

function asHttpError(error) {
  if (error instanceof InvalidSyncInput) return new HttpError(400, error.message);
  if (error instanceof WrongUser) return new HttpError(403, error.message);
  if (error instanceof ChainConflict) return new HttpError(409, error.message);
  return error;
}

export function syncRouter({ service, verifier, maxBodyBytes }) {
  const router = express.Router();
  const guard = [requireIdentity(verifier), jsonBody(maxBodyBytes)];
  const handle = (work) => async (req, res, next) => {
    try {
      res.json(await work(req));
    } catch (error) {
      next(asHttpError(error));
    }
  };

  router.post('/:sport/tournaments/sync/tournament-list', guard, handle((req) => service.tournamentsNeedingSync(req.identity, req.params.sport, req.body)));
  router.post('/:sport/tournaments/sync/tournament/:id', guard, handle((req) => service.compare(req.identity, req.params.sport, req.params.id, req.body)));
  router.post(
    '/:sport/tournaments/sync/tournament/:id/missing',
    guard,
    handle(async (req) => ({ stored: await service.upload(req.identity, req.params.sport, req.params.id, req.body) })),
  );
  return router;
}
