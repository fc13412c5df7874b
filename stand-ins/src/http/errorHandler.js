// Answers failures as JSON {message, error: {message, status}}; unexpected ones are logged and answered without details.
import { HttpError } from './HttpError.js';

const errorBody = (status, message) => ({ message, error: { message, status } });

export function jsonErrorHandler(log, service) {
  // Express recognises an error handler by its four parameters.
  // eslint-disable-next-line no-unused-vars
  return (error, req, res, next) => {
    // A body left unread (a request refused before it was parsed) is drained, so the client can read the answer.
    req.resume();
    if (error instanceof HttpError) {
      res.status(error.status).json(errorBody(error.status, error.message));
      return;
    }
    log.error(service, `${req.method} ${req.path} failed`, error);
    res.status(500).json(errorBody(500, 'Internal error'));
  };
}
