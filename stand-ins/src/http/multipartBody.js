// A multipart form parsed in memory with one file part and bounded text fields; its failures are answered
// with a clear message. The file is req.file, the text fields req.body.
import multer from 'multer';
import { HttpError } from './HttpError.js';

const MAX_FIELD_BYTES = 1024 * 1024;

export function multipartBody({ fileField, maxFileBytes, fieldCount = 0, tooLargeStatus = 413 }) {
  const parse = multer({
    storage: multer.memoryStorage(),
    limits: { fileSize: maxFileBytes, files: 1, fields: fieldCount, parts: fieldCount + 1, fieldSize: MAX_FIELD_BYTES },
  }).single(fileField);
  return (req, res, next) => {
    if (!req.is('multipart/form-data')) {
      next(new HttpError(415, 'The body must be sent as multipart/form-data'));
      return;
    }
    parse(req, res, (error) => {
      if (!error) {
        if (!req.file) next(new HttpError(400, `The form needs the file part ${fileField}`));
        else next();
        return;
      }
      if (error.code === 'LIMIT_FILE_SIZE') next(new HttpError(tooLargeStatus, `The file is larger than ${maxFileBytes} bytes`));
      else if (error.code === 'LIMIT_UNEXPECTED_FILE') next(new HttpError(400, `The only file part is ${fileField}`));
      else if (error instanceof multer.MulterError) next(new HttpError(400, `The form is not accepted: ${error.message}`));
      else next(new HttpError(400, 'The body is not a readable multipart form'));
    });
  };
}
