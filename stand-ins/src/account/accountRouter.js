// The programming-interface side of an account: API tokens and webhooks of the path's user, who must be the
// caller (or the user an administrator acts for); and the local helper that switches a webhook off with log lines.
import express from 'express';
import { jsonBody } from '../http/jsonBody.js';
import { HttpError } from '../http/HttpError.js';
import { answerJson } from '../http/answerJson.js';
import { requireOwnUserId, withSportParam } from '../http/pathParams.js';
import { requireIdentity } from '../identity/requireIdentity.js';
import { checkedWebhook } from './webhookShape.js';

const MAX_NAME_LENGTH = 100;
const MAX_LOG_LINE_LENGTH = 2000;

function checkedTokenName(body) {
  const name = body?.name;
  if (typeof name !== 'string' || name.trim().length < 3 || name.trim().length > MAX_NAME_LENGTH) {
    throw new HttpError(400, `name must have 3 to ${MAX_NAME_LENGTH} characters`);
  }
  return name.trim();
}

export function accountRouter({ tokens, webhooks, verifier, maxBodyBytes }) {
  const router = withSportParam(express.Router());
  const user = '/:sport/user/:userId';
  const own = [requireIdentity(verifier), requireOwnUserId];
  const body = [...own, jsonBody(maxBodyBytes)];
  const who = (req) => [req.params.sport, req.params.userId];

  router.get(`${user}/api-token`, own, answerJson((req) => tokens.list(...who(req))));
  router.post(`${user}/api-token`, body, answerJson((req) => tokens.create(...who(req), checkedTokenName(req.body))));
  router.delete(`${user}/api-token/:tokenId`, own, answerJson((req) => tokens.remove(...who(req), req.params.tokenId)));

  router.get(`${user}/webhooks`, own, answerJson((req) => webhooks.list(...who(req))));
  router.post(`${user}/webhooks`, body, answerJson((req) => webhooks.create(...who(req), checkedWebhook(req.body))));
  router.delete(`${user}/webhooks/:webhookId`, own, answerJson((req) => webhooks.remove(...who(req), req.params.webhookId)));
  router.post(`${user}/webhooks/:webhookId/enable`, body, answerJson((req) => webhooks.enable(...who(req), req.params.webhookId)));
  router.get(`${user}/webhooks/:webhookId/logs`, own, answerJson((req) => webhooks.logs(...who(req), req.params.webhookId)));
  return router;
}

export function webhookLocalAdminRouter(webhooks, maxBodyBytes) {
  const router = express.Router();
  router.post('/webhooks/:webhookId/disable', jsonBody(maxBodyBytes), answerJson((req) => {
    const lines = req.body?.lines ?? [];
    if (!Array.isArray(lines) || !lines.every((line) => typeof line === 'string' && line.length <= MAX_LOG_LINE_LENGTH)) {
      throw new HttpError(400, 'lines must be a list of texts');
    }
    return webhooks.disable(req.params.webhookId, lines);
  }));
  return router;
}
