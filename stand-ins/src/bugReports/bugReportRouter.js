// Error reports: an identified multipart upload of the report's fields and its archive; read back by local requests.
import express from 'express';
import { HttpError } from '../http/HttpError.js';
import { answerJson } from '../http/answerJson.js';
import { multipartBody } from '../http/multipartBody.js';
import { requireIdentity } from '../identity/requireIdentity.js';
import { checkedReport } from './reportShape.js';

export const MAX_REPORT_BYTES = 55 * 1024 * 1024;
const FIELD_COUNT = 7;

export function bugReportRouter({ reports, verifier }) {
  const router = express.Router();
  const upload = multipartBody({ fileField: 'file', maxFileBytes: MAX_REPORT_BYTES, fieldCount: FIELD_COUNT });
  router.post('/bug-reports', requireIdentity(verifier), upload, answerJson((req) => reports.add(req.identity.userId, checkedReport(req.body, req.file), req.file.buffer)));
  return router;
}

export function bugReportLocalAdminRouter(reports) {
  const router = express.Router();
  router.get('/bug-reports', (req, res) => res.json(reports.list()));
  router.get('/bug-reports/:reportId/report.zip', async (req, res, next) => {
    try {
      const archive = await reports.archive(req.params.reportId);
      if (!archive) throw new HttpError(404, 'No such report');
      res.type('application/zip').send(archive);
    } catch (error) {
      next(error);
    }
  });
  return router;
}
