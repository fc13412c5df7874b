// The club registration service: the checked-in teams of a tournament, without identity; scripting the reply
// of a tournament for tests.
import express from 'express';
import { HttpError } from '../http/HttpError.js';
import { rawBody } from '../http/rawBody.js';
import { answerJson } from '../http/answerJson.js';
import { SAMPLE_TEAMS } from './sampleTeams.js';

const MAX_ID_LENGTH = 200;

function checkedId(tournamentId) {
  if (tournamentId.length === 0 || tournamentId.length > MAX_ID_LENGTH) throw new HttpError(400, `A tournament id is 1 to ${MAX_ID_LENGTH} characters`);
  return tournamentId;
}

// Any "debug" query is accepted and changes nothing.
export function registrationRouter(registrations) {
  const router = express.Router();
  router.get('/tournaments/:tournamentId/teams/checked-in', (req, res, next) => {
    try {
      const scripted = registrations.reply(checkedId(req.params.tournamentId));
      res.set('Cache-Control', 'no-store');
      if (scripted) {
        // Set directly: express would add a charset to the scripted media type.
        res.setHeader('Content-Type', scripted.contentType);
        res.send(scripted.bytes);
      }
      else res.json(SAMPLE_TEAMS);
    } catch (error) {
      next(error);
    }
  });
  return router;
}

export function registrationLocalAdminRouter(registrations, maxBodyBytes) {
  const router = express.Router();
  router.put('/registrations/:tournamentId', rawBody(maxBodyBytes), answerJson(async (req) => {
    const tournamentId = checkedId(req.params.tournamentId);
    await registrations.script(tournamentId, req.get('content-type') ?? 'application/json', req.body);
    return { tournamentId, bytes: req.body.length };
  }));
  router.delete('/registrations/:tournamentId', answerJson(async (req) => ({ removed: await registrations.forget(checkedId(req.params.tournamentId)) })));
  return router;
}
