// The service clock: POST {id} answers {id, now} with the time in milliseconds, moved by the configured offset.
// No identity is needed.
import express from 'express';
import { jsonBody } from '../http/jsonBody.js';
import { HttpError } from '../http/HttpError.js';

export function clockRouter(maxBodyBytes, offsetMs = 0) {
  const router = express.Router();
  router.post('/time-sync', jsonBody(maxBodyBytes), (req, res, next) => {
    const body = req.body;
    if (body === null || typeof body !== 'object' || Array.isArray(body) || !Number.isFinite(body.id)) {
      next(new HttpError(400, 'The body must be {"id": <number>}'));
      return;
    }
    res.json({ id: body.id, now: Date.now() + offsetMs });
  });
  return router;
}
