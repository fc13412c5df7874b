// Writing federation records into an organisation player database, as the federations' imports would:
// a record with a known id replaces the stored one, a new id is added. The whole list is checked first,
// so a bad request writes nothing.
import { HttpError } from '../http/HttpError.js';

export const MAX_RECORD_ID_LENGTH = 200;

function problemOf(record) {
  if (record === null || typeof record !== 'object' || Array.isArray(record)) return 'is not an object';
  const id = record._id;
  if (typeof id !== 'string' || id === '' || id.length > MAX_RECORD_ID_LENGTH) return `needs an _id of 1 to ${MAX_RECORD_ID_LENGTH} characters`;
  if (id.startsWith('_')) return 'has an _id beginning with "_", which is not a player';
  const reserved = Object.keys(record).find((key) => key.startsWith('_') && key !== '_id');
  if (reserved) return `has the member ${reserved}; only _id may begin with "_"`;
  return null;
}

export function checkPlayerRecords(records) {
  if (!Array.isArray(records) || records.length === 0) throw new HttpError(400, 'The body must be a non-empty list of player records');
  const ids = new Set();
  records.forEach((record, index) => {
    const problem = problemOf(record);
    if (problem) throw new HttpError(400, `Record ${index} ${problem}`);
    if (ids.has(record._id)) throw new HttpError(400, `Record ${index} repeats the _id ${record._id}`);
    ids.add(record._id);
  });
}

export async function writePlayerRecords(db, records) {
  const { rows } = await db.allDocs({ keys: records.map((record) => record._id) });
  const revisions = new Map(rows.filter((row) => row.value && !row.value.deleted).map((row) => [row.id, row.value.rev]));
  const docs = records.map((record) => (revisions.has(record._id) ? { ...record, _rev: revisions.get(record._id) } : record));
  const results = await db.bulkDocs(docs);
  const failed = results.filter((result) => result.error);
  if (failed.length > 0) throw new Error(`${failed.length} player records were not written: ${failed[0].message ?? failed[0].error}`);
  return { written: records.length, added: records.length - revisions.size, replaced: revisions.size };
}
