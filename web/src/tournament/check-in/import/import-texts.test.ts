import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';

import { IMPORT_ERROR_CODES } from './import-limits';
import { IMPORT_ISSUES } from './review-rows';

const FIELDS = ['ignore', 'fullName', 'firstName', 'lastName', 'id', 'club'];
// The keys the import puts together from a code.
const KEYS = [
  ...IMPORT_ISSUES.map((issue) => `CHECK_IN-IMPORT_DIALOG-ISSUE-${issue}`),
  ...IMPORT_ERROR_CODES.map((code) => `CHECK_IN-IMPORT_DIALOG-ERROR-${code}`),
  ...FIELDS.map((field) => `CHECK_IN-IMPORT_DIALOG-FIELD-${field}`),
];

describe('the import texts', () => {
  it.each(['en', 'de', 'nl', 'it', 'da'])('name every issue, error and field (%s)', (language) => {
    const table = JSON.parse(readFileSync(join('../assets/i18n/check-in', `${language}.json`), 'utf8')) as Record<string, unknown>;
    expect(KEYS.filter((key) => typeof table[key] !== 'string' || table[key] === '')).toEqual([]);
  });
});
