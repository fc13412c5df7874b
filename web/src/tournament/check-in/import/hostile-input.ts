// Hostile import files, for the tests of the reading and of the dialog.
const text = (value: string) => new TextEncoder().encode(value);

function randomBytes(length: number, seed = 7): Uint8Array {
  const out = new Uint8Array(length);
  let state = seed;
  for (let at = 0; at < length; at++) {
    state = (state * 1103515245 + 12345) % 2 ** 31;
    out[at] = state >> 16;
  }
  return out;
}

const PNG_START = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 0x0d, 0x49, 0x48, 0x44, 0x52];

/** Name, bytes and the error code each one gives. */
export const HOSTILE_FILES: readonly [string, Uint8Array, string][] = [
  ['empty', new Uint8Array(0), 'NO_ROWS'],
  ['blanks only', text('  \n\t\n ; ;\r\n'), 'NO_ROWS'],
  ['header only', text('Vorname;Nachname;E-Mail\n'), 'HEADER_ONLY'],
  ['6 MB', text('Anna Alpha\n'.repeat(600_000)), 'TOO_LARGE'],
  ['5,001 rows', text(Array.from({ length: 5_001 }, (_, at) => `Player ${at}`).join('\n')), 'TOO_MANY_ROWS'],
  ['a 300-character cell', text(`Name\n${'x'.repeat(300)}\n`), 'CELL_TOO_LONG'],
  ['a 2 MB single line', text('x'.repeat(2 * 1024 * 1024)), 'CELL_TOO_LONG'],
  ['a line of 2,000 cells', text('a,'.repeat(2_000)), 'TOO_MANY_COLUMNS'],
  ['a PNG renamed', new Uint8Array([...PNG_START, ...randomBytes(2_000, 3)]), 'BINARY'],
  ['random bytes', randomBytes(4_096), 'BINARY'],
];
