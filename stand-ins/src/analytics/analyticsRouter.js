// The analytics receiver: the tag script and the tracker address that records each hit; reading them for tests.
import express from 'express';
import { TRACKER_SCRIPT } from './trackerScript.js';

function flatQuery(url) {
  const query = {};
  for (const [key, value] of new URL(url, 'http://receiver').searchParams) if (!Object.hasOwn(query, key)) query[key] = value;
  return query;
}

export function analyticsRouter(hits) {
  const router = express.Router();
  router.get('/mtm.js', (req, res) => {
    res.set({ 'Content-Type': 'text/javascript; charset=utf-8', 'Cache-Control': 'no-store', 'X-Content-Type-Options': 'nosniff' });
    res.send(TRACKER_SCRIPT);
  });
  router.get('/mtm.html', (req, res) => {
    hits.record(flatQuery(req.originalUrl), req.headers.cookie !== undefined);
    res.set('Cache-Control', 'no-store').status(204).end();
  });
  return router;
}

export function analyticsLocalAdminRouter(hits) {
  const router = express.Router();
  router.get('/hits', (req, res) => res.json(hits.list()));
  router.delete('/hits', (req, res) => res.json({ removed: hits.clear() }));
  return router;
}
