// Who may reach which database: a user's own userdb (or, for an administrator, the one of the user acted for),
// read-only the player databases of the user's organisations, nothing else. Bodies are bounded.
import { AccessDenied } from '../identity/IdentityVerifier.js';
import { TokenRejected } from '../identity/TokenIssuer.js';
import { OVERRIDE_HEADER } from '../identity/requireIdentity.js';
import { userDbName } from './userDbName.js';

const REPLICATION_ENDPOINTS = new Set(['_local', '_changes', '_bulk_docs', '_bulk_get', '_revs_diff', '_all_docs']);
const READ_ENDPOINTS = new Set(['_changes', '_bulk_get', '_all_docs']);
const READ_METHODS = new Set(['GET', 'HEAD']);

function refuse(res, status, error, reason) {
  res.status(status).json({ error, reason });
}

function decodedSegments(path) {
  try {
    return path.split('/').slice(1).map(decodeURIComponent);
  } catch {
    return null;
  }
}

// Database names may be sent with or without a trailing slash; "/db" and "/db/" are the database itself.
function isDatabaseItself(rest) {
  return rest.length === 0 || (rest.length === 1 && rest[0] === '');
}

function userDbAllows(method, rest) {
  if (isDatabaseItself(rest)) return method !== 'DELETE';
  return !rest[0].startsWith('_') || REPLICATION_ENDPOINTS.has(rest[0]);
}

function playerDbAllows(method, rest) {
  if (READ_METHODS.has(method)) return isDatabaseItself(rest) || !rest[0].startsWith('_') || READ_ENDPOINTS.has(rest[0]) || rest[0] === '_local';
  return method === 'POST' && !isDatabaseItself(rest) && READ_ENDPOINTS.has(rest[0]);
}

export function couchAccess({ verifier, playerDatabases, maxBodyBytes }) {
  const byName = new Map(playerDatabases.map((db) => [db.name, db]));
  return async (req, res, next) => {
    const length = req.headers['content-length'];
    if (length !== undefined && Number(length) > maxBodyBytes) return refuse(res, 413, 'too_large', `The body is larger than ${maxBodyBytes} bytes`);
    if (length === undefined && req.headers['transfer-encoding'] !== undefined) return refuse(res, 411, 'length_required', 'Send the body with a Content-Length');

    const segments = decodedSegments(req.path);
    if (!segments) return refuse(res, 400, 'bad_request', 'The path is not valid');
    const [db, ...rest] = segments;
    if (db === '') return READ_METHODS.has(req.method) ? next() : refuse(res, 405, 'method_not_allowed', 'Only GET is allowed here');
    if (db.startsWith('_')) return refuse(res, 403, 'forbidden', 'Server endpoints are not available');

    let identity;
    try {
      identity = await verifier.identify(req.headers.authorization, req.headers[OVERRIDE_HEADER]);
    } catch (error) {
      if (error instanceof TokenRejected) return refuse(res, 401, 'unauthorized', error.message);
      if (error instanceof AccessDenied) return refuse(res, 403, 'forbidden', error.message);
      return next(error);
    }

    if (db === userDbName(identity.userId)) {
      return userDbAllows(req.method, rest) ? next() : refuse(res, 403, 'forbidden', 'This request is not allowed on a user database');
    }
    const playerDb = byName.get(db);
    if (playerDb && identity.groups.includes(playerDb.group)) {
      return playerDbAllows(req.method, rest) ? next() : refuse(res, 403, 'forbidden', 'This database is read-only');
    }
    return refuse(res, 403, 'forbidden', 'You may not access this database');
  };
}
