// A JSON body parser with a size limit whose failures are answered with a clear message.
import express from 'express';
import { HttpError } from './HttpError.js';

export function jsonBody(limit, type = 'application/json') {
  const parse = express.json({ limit, type, strict: false });
  return (req, res, next) => {
    parse(req, res, (error) => {
      if (!error) {
        if (req.body === undefined || !req.is(type)) {
          next(new HttpError(415, `The body must be sent as ${Array.isArray(type) ? type.join(' or ') : type}`));
          return;
        }
        next();
        return;
      }
      if (error.type === 'entity.too.large') next(new HttpError(413, `The body is larger than ${limit} bytes`));
      else if (error.type === 'entity.parse.failed') next(new HttpError(400, 'The body is not valid JSON'));
      else next(new HttpError(400, error.message));
    });
  };
}
