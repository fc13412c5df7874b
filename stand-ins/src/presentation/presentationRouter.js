// The presentation service's HTTP reads under /commander, without credentials, and the local-only helpers that
// play the partner service: putting a tournament's dump and main configuration, emitting events to its displays,
// and what the displays did.
import express from 'express';
import { jsonBody } from '../http/jsonBody.js';
import { HttpError } from '../http/HttpError.js';
import { answerJson } from '../http/answerJson.js';
import { checkDump } from './dumpShape.js';
import { checkDisplayState, checkMainConfig } from './displayShape.js';

const RESERVED_EVENTS = new Set(['connect', 'connect_error', 'disconnect', 'disconnecting', 'newListener', 'removeListener']);
const EVENT_NAME = /^[A-Za-z][A-Za-z0-9:_-]{0,63}$/;
const isObject = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);

export function commanderRouter(store) {
  const router = express.Router();
  const found = (value, what) => {
    if (value === null) throw new HttpError(404, `No ${what} for this tournament`);
    return value;
  };
  router.get('/commander/tournaments/:tournamentId/export', answerJson((req) => found(store.export(req.params.tournamentId), 'dump')));
  router.get('/commander/tournaments/:tournamentId/displays/config', answerJson((req) => found(store.mainConfig(req.params.tournamentId), 'display configuration')));
  return router;
}

// Each event's payload is checked as displays read it; others are passed on as they are.
async function emitChecked({ store, socket }, tournamentId, event, payload) {
  if (event === 'update:transaction') {
    if (!isObject(payload)) throw new HttpError(400, 'update:transaction needs {transactions}');
    await store.advance(tournamentId, payload.transactions);
  } else if (event === 'update:state') {
    checkDisplayState(payload, 'update:state');
  } else if (event === 'update:tournament') {
    if (!isObject(payload) || typeof payload.tournamentId !== 'string') throw new HttpError(400, 'update:tournament needs {tournamentId}');
    if (!store.hasDump(payload.tournamentId)) throw new HttpError(409, `There is no dump of ${payload.tournamentId} to show`);
  }
  const delivered = await socket.emit(tournamentId, event, payload);
  if (event === 'update:tournament') await socket.move(tournamentId, payload.tournamentId);
  return { delivered };
}

export function presentationLocalAdminRouter({ store, socket, maxBodyBytes }) {
  const router = express.Router();
  const body = jsonBody(maxBodyBytes);
  router.put('/tournaments/:tournamentId/export', body, answerJson(async (req) => {
    if (!isObject(req.body)) throw new HttpError(400, 'The dump must be a JSON object');
    const { displayState, ...dump } = req.body;
    checkDump(dump, req.params.tournamentId);
    if (displayState !== undefined) checkDisplayState(displayState);
    await store.putDump(req.params.tournamentId, dump, displayState);
    return { tournamentId: req.params.tournamentId, transactionNumber: dump.transactionNumber };
  }));
  router.put('/tournaments/:tournamentId/displays/config', body, answerJson(async (req) => {
    checkMainConfig(req.body);
    await store.putMainConfig(req.params.tournamentId, req.body);
    return { tournamentId: req.params.tournamentId };
  }));
  router.post('/tournaments/:tournamentId/events', body, answerJson((req) => {
    const { event, payload } = isObject(req.body) ? req.body : {};
    if (typeof event !== 'string' || !EVENT_NAME.test(event) || RESERVED_EVENTS.has(event)) throw new HttpError(400, 'event must name an event for the displays');
    return emitChecked({ store, socket }, req.params.tournamentId, event, payload);
  }));
  router.get('/connections', (req, res) => res.json(socket.connections()));
  router.get('/received', (req, res) => res.json(socket.received()));
  return router;
}
