// Local-only helpers of the document-database server for tests and local use: writing federation records
// into the organisation player databases the server keeps.
import express from 'express';
import { localOnly } from '../http/localOnly.js';
import { jsonBody } from '../http/jsonBody.js';
import { HttpError } from '../http/HttpError.js';
import { answerJson } from '../http/answerJson.js';
import { SerialQueue } from '../store/serialQueue.js';
import { checkPlayerRecords, writePlayerRecords } from './playerRecords.js';

export function couchLocalAdminRouter({ PouchDB, playerDatabases, maxBodyBytes }) {
  const databases = new Map(playerDatabases.map((db) => [db.name, null]));
  const open = (name) => databases.get(name) ?? databases.set(name, new PouchDB(name)).get(name);
  const queue = new SerialQueue();
  const router = express.Router();
  router.use(localOnly);

  router.put('/player-databases/:name/records', jsonBody(maxBodyBytes), answerJson((req) => {
    const { name } = req.params;
    if (!databases.has(name)) throw new HttpError(404, `There is no organisation player database ${name}`);
    checkPlayerRecords(req.body);
    return queue.run(name, () => writePlayerRecords(open(name), req.body));
  }));
  router.use((req, res, next) => next(new HttpError(404, `No such endpoint: ${req.method} ${req.path}`)));
  return router;
}
