// The body as bytes, whatever its media type, with a size limit answered with a clear message.
import express from 'express';
import { HttpError } from './HttpError.js';

export function rawBody(limit) {
  const read = express.raw({ type: () => true, limit });
  return (req, res, next) => {
    read(req, res, (error) => {
      if (!error) {
        if (!Buffer.isBuffer(req.body)) req.body = Buffer.alloc(0);
        next();
      } else if (error.type === 'entity.too.large') next(new HttpError(413, `The body is larger than ${limit} bytes`));
      else next(new HttpError(400, error.message));
    });
  };
}
