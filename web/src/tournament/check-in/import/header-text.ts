import type { ColumnMapping, ImportField } from './import-rows';

const SYNONYMS: readonly [ImportField, readonly string[]][] = [
  ['fullName', ['name', 'fullname', 'full name', 'player', 'spieler', 'teilnehmer', 'participant', 'speler']],
  ['firstName', ['firstname', 'first name', 'first', 'vorname', 'given name', 'voornaam', 'prénom', 'prenom']],
  ['lastName', ['lastname', 'last name', 'last', 'surname', 'nachname', 'familienname', 'achternaam', 'nom']],
  ['id', ['id', 'playerid', 'player id', 'memberid', 'member id', 'mitgliedsnummer', 'lizenz', 'lizenznummer', 'license', 'licence', 'nationalid', 'national id']],
  ['club', ['club', 'verein', 'clubname', 'club name', 'team']],
];

const IGNORED = new Set(['gender', 'geschlecht', 'sex', 'geslacht', 'seed', 'setzung', 'setzliste', 'rank', 'ranking', 'pseudonym', 'nickname', 'email', 'e mail', 'mail', 'phone', 'telefon']);

// A trailing number names the player of a team; beyond a team's size it is part of the word ("Lizenz 2023").
const MAX_PLAYER_NUMBER = 8;

function wordAndIndex(normalised: string): [string, number] {
  const match = /^(.*?)\s*(\d+)$/.exec(normalised);
  const number = match ? Number(match[2]) : 0;
  if (!match || number < 1 || number > MAX_PLAYER_NUMBER) return [normalised, 0];
  return [match[1].trim(), number - 1];
}

/** The mapping a header cell names, or nothing when it is no header text. */
export function recogniseHeaderText(text: string): ColumnMapping | undefined {
  const normalised = text.trim().toLowerCase().replace(/[_-]/g, ' ');
  const [word, playerIndex] = wordAndIndex(normalised);
  if (IGNORED.has(word)) return { field: 'ignore', playerIndex: 0 };
  const found = SYNONYMS.find(([, words]) => words.includes(word));
  return found && { field: found[0], playerIndex };
}
