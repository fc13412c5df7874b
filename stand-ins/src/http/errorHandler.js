// Answers failures as JSON {message}; unexpected ones are logged and answered without details.
import { HttpError } from './HttpError.js';

export function jsonErrorHandler(log, service) {
  // Express recognises an error handler by its four parameters.
  // eslint-disable-next-line no-unused-vars
  return (error, req, res, next) => {
    if (error instanceof HttpError) {
      res.status(error.status).json({ message: error.message });
      return;
    }
    log.error(service, `${req.method} ${req.path} failed`, error);
    res.status(500).json({ message: 'Internal error' });
  };
}
