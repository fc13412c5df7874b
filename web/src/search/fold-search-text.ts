// Letters that Unicode does not decompose into a base letter and marks.
const FOLDED_LETTERS: Readonly<Record<string, string>> = {
  æ: 'ae',
  ø: 'o',
  ð: 'd',
  đ: 'd',
  þ: 'th',
  ß: 'ss',
  ł: 'l',
  œ: 'oe',
  ı: 'i',
};

const MARKS = /[\u0300-\u036f]/g;
const FOLDABLE = /[æøðđþßłœı]/g;

/**
 * The form in which the search index sees a word, the same for indexed texts and typed queries: lower case, Latin
 * letters without their accents, and the letters of the folding table spelled out, so "Ærø", "ærø" and "aero" meet.
 */
export function foldSearchText(text: string): string {
  return text
    .toLowerCase()
    .normalize('NFD')
    .replace(MARKS, '')
    .replace(FOLDABLE, (letter) => FOLDED_LETTERS[letter] ?? letter);
}
