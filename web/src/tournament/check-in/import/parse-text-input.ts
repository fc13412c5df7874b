import { splitPersonName } from '../../../engine/helpers/split-person-name';
import { cleanName } from './clean-name';
import { checkCell, checkRowCount } from './import-limits';
import { type ImportEntryRow, type ImportPlayer, rowKey } from './import-rows';

function playerOf(part: string): ImportPlayer | undefined {
  let name = part;
  let explicitId: string | undefined;
  if (part.startsWith('#')) {
    const id = /^#(\S*)/.exec(part)![1];
    name = part.slice(1 + id.length);
    if (id !== '') explicitId = cleanName(id);
  }
  name = cleanName(name);
  if (name === '' && explicitId === undefined) return undefined;
  const { firstName, lastName } = name === '' ? { firstName: '', lastName: '' } : splitPersonName(name);
  const raw = name.includes(',') ? cleanName(`${firstName} ${lastName}`) : name;
  return { raw, firstName: cleanName(firstName), lastName: cleanName(lastName), ...(explicitId === undefined ? {} : { explicitId }) };
}

/**
 * Rows of the paste box: entries separated by ";" or line breaks, the players of a team by "/", each player
 * optionally led by "#" and an id. Equal entries count once.
 */
export function parseTextInput(text: string): ImportEntryRow[] {
  const pieces = [...new Set(text.split(/[;\n\r]/).map((piece) => piece.trim()).filter((piece) => piece !== ''))];
  checkRowCount(pieces.length);
  const rows: ImportEntryRow[] = [];
  for (const piece of pieces) {
    const parts = piece.split('/').map((part) => part.trim()).filter((part) => part !== '');
    parts.forEach(checkCell);
    const players = parts.map(playerOf).filter((player): player is ImportPlayer => player !== undefined);
    if (players.length > 0) rows.push({ key: rowKey(rows.length), raw: piece, players });
  }
  return rows;
}
