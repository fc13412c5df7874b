// Tabs and line breaks separate words; other C0 and C1 controls and the bidi embeddings, overrides and isolates
// would only hide or reorder what the name shows.
const SEPARATING = /[\t\n\r\u000B\u000C\u0085\u2028\u2029]/g;
const HIDDEN = /[\u0000-\u001F\u007F-\u009F\u202A-\u202E\u2066-\u2069]/g;

/** A name part as it is kept: without control characters, inner whitespace runs made single blanks, trimmed. */
export function cleanName(text: string): string {
  return text.replace(SEPARATING, ' ').replace(HIDDEN, '').replace(/\s+/g, ' ').trim();
}
