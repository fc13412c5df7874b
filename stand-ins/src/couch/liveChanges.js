// A live changes feed ends with the request that asked for it. The server library cancels a long poll only on a
// connection 'close' it starts listening for after its first look at the database, so a client gone before then
// left the feed and its heartbeat timer running for good (which also kept a stopped stand-in's process alive).
import { AsyncLocalStorage } from 'node:async_hooks';

const requests = new AsyncLocalStorage();

// Middleware: the rest of the request runs knowing its response.
export function liveChangesScope(req, res, next) {
  requests.run(res, next);
}

// Ties every live feed a database class opens inside a request to that request's response.
export function endLiveChangesWithTheirRequest(PouchDB) {
  const changes = PouchDB.prototype.changes;
  PouchDB.prototype.changes = function changesEndingWithTheRequest(opts, callback) {
    const feed = changes.call(this, opts, callback);
    const res = requests.getStore();
    if (!opts?.live || !res) return feed;
    const cancel = () => feed.cancel();
    if (res.socket === null || res.socket.destroyed || res.closed) {
      process.nextTick(cancel);
    } else {
      res.once('close', cancel);
      feed.once('complete', () => res.off('close', cancel));
    }
    return feed;
  };
}
