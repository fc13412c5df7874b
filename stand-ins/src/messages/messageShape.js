// The body of a message to entries: the sender's slug, the tournament of the path, the stage, a title of 3 to 50
// and a text of 10 to 200 characters (counted without surrounding blanks), and for one recipient its entry ids.
import { HttpError } from '../http/HttpError.js';

const MAX_ID_LENGTH = 200;
const MAX_RECIPIENTS = 1000;

const isText = (value, min, max) => typeof value === 'string' && value.trim().length >= min && value.trim().length <= max;
const isId = (value) => typeof value === 'string' && value !== '' && value.length <= MAX_ID_LENGTH;

function problemOf(body, tournamentId) {
  if (body === null || typeof body !== 'object' || Array.isArray(body)) return 'The body must be a JSON object';
  if (typeof body.slug !== 'string' || body.slug === '') return 'slug must name the result page';
  if (body.tournamentId !== tournamentId) return 'tournamentId must be the tournament of the path';
  if (typeof body.stageId !== 'string' || body.stageId.length > MAX_ID_LENGTH) return 'stageId must be a text';
  if (!isText(body.title, 3, 50)) return 'title must have 3 to 50 characters';
  if (!isText(body.message, 10, 200)) return 'message must have 10 to 200 characters';
  if (body.entryIds === undefined) return null;
  if (!Array.isArray(body.entryIds) || body.entryIds.length === 0 || body.entryIds.length > MAX_RECIPIENTS || !body.entryIds.every(isId)) {
    return `entryIds must be a list of 1 to ${MAX_RECIPIENTS} entry ids`;
  }
  if (body.stageId === '') return 'A message to an entry needs its stageId';
  return null;
}

export function checkMessage(body, tournamentId) {
  const problem = problemOf(body, tournamentId);
  if (problem) throw new HttpError(400, problem);
}
