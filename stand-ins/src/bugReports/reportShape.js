// The fields of an error report as the app uploads them, and its archive.
import { HttpError } from '../http/HttpError.js';
import { SPORT } from '../sync/transactionShape.js';

export const REPORT_FILE_NAME = 'report.zip';
const LIMITS = { description: 20_000, email: 256, language: 16, appVersion: 64, tournamentId: 200 };
const ZIP_STARTS = [Buffer.from([0x50, 0x4b, 0x03, 0x04]), Buffer.from([0x50, 0x4b, 0x05, 0x06])];

function text(fields, name, required = true) {
  const value = fields[name];
  if (value === undefined && !required) return undefined;
  if (typeof value !== 'string' || value.trim() === '' || value.length > LIMITS[name]) {
    throw new HttpError(400, `The field ${name} must be a text of 1 to ${LIMITS[name]} characters`);
  }
  return value;
}

// The report's text fields; tournamentId only when a tournament is included, environment a JSON object.
export function checkedReport(fields, file) {
  const report = {
    description: text(fields, 'description'),
    email: text(fields, 'email'),
    language: text(fields, 'language'),
    sport: fields.sport,
    appVersion: text(fields, 'appVersion'),
    tournamentId: text(fields, 'tournamentId', false),
  };
  if (typeof report.sport !== 'string' || !SPORT.test(report.sport)) throw new HttpError(400, 'The field sport must be a sport key');
  let environment;
  try {
    environment = JSON.parse(fields.environment);
  } catch {
    throw new HttpError(400, 'The field environment must be JSON text');
  }
  if (environment === null || typeof environment !== 'object' || Array.isArray(environment)) throw new HttpError(400, 'The field environment must be a JSON object');
  if (file.originalname !== REPORT_FILE_NAME) throw new HttpError(400, `The file part must be named ${REPORT_FILE_NAME}`);
  if (!ZIP_STARTS.some((start) => file.buffer.subarray(0, 4).equals(start))) throw new HttpError(400, 'The file is not a ZIP archive');
  return { ...report, environment: fields.environment };
}
