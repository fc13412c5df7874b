// Guard for the helper endpoints of local tests: only from this machine, addressed by a loopback name,
// and never from a web page (browsers send Origin on such requests).
import { HttpError } from './HttpError.js';

const LOOPBACK_ADDRESSES = new Set(['127.0.0.1', '::1', '::ffff:127.0.0.1']);
const LOOPBACK_HOSTS = /^(127\.0\.0\.1|localhost|\[::1\])(:\d+)?$/;

export function localOnly(req, res, next) {
  const fromLoopback = LOOPBACK_ADDRESSES.has(req.socket.remoteAddress);
  if (!fromLoopback || !LOOPBACK_HOSTS.test(req.headers.host ?? '') || req.headers.origin !== undefined) {
    next(new HttpError(403, 'Only local requests may use this endpoint'));
    return;
  }
  next();
}
