// The changelog: read by anyone, replaced only by local requests.
import express from 'express';
import { jsonBody } from '../http/jsonBody.js';
import { answerJson } from '../http/answerJson.js';

export function changelogRouter(changelog) {
  const router = express.Router();
  router.get('/changelog', (req, res) => res.set('Cache-Control', 'no-store').json(changelog.versions));
  return router;
}

export function changelogLocalAdminRouter(changelog, maxBodyBytes) {
  const router = express.Router();
  router.put('/changelog', jsonBody(maxBodyBytes), answerJson((req) => changelog.replace(req.body)));
  return router;
}
