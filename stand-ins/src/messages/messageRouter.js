// Messages to the entries of a tournament, sent by the owner of a result page; read back by local requests.
import express from 'express';
import { jsonBody } from '../http/jsonBody.js';
import { HttpError } from '../http/HttpError.js';
import { answerJson } from '../http/answerJson.js';
import { requireIdentity } from '../identity/requireIdentity.js';
import { checkMessage } from './messageShape.js';

export function messageRouter({ messages, pages, verifier, maxBodyBytes }) {
  const router = express.Router();
  router.post('/tournaments/:tournamentId/message', requireIdentity(verifier), jsonBody(maxBodyBytes), answerJson(async (req) => {
    checkMessage(req.body, req.params.tournamentId);
    if (!pages.ownedBy(req.identity.userId, req.body.slug)) throw new HttpError(403, 'Access denied: the slug is not your result page');
    const stored = await messages.add(req.identity.userId, req.body);
    return { _id: stored._id };
  }));
  return router;
}

export function messageLocalAdminRouter(messages) {
  const router = express.Router();
  router.get('/messages', (req, res) => res.json(messages.list(typeof req.query.tournamentId === 'string' ? req.query.tournamentId : undefined)));
  return router;
}
