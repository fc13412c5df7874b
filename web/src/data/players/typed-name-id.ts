import { HashUtil } from '../../engine/helpers/hash-util';
import { splitPersonName } from '../../engine/helpers/split-person-name';
import { toLowerCase } from '../../engine/helpers/to-lower-case';

/**
 * The id of a typed name, a player from no database: SHA-1 of its first-last form (the name splitter's non-empty
 * parts joined by one blank, lower case by the engine's rule), so "Müller, Hans" and "hans  MÜLLER" are one player.
 * Every place that makes a typed name takes its id from here.
 */
export function typedNameId(name: string): string {
  const { firstName, lastName } = splitPersonName(name);
  const firstLast = [firstName, lastName].filter((part) => part !== '').join(' ');
  return HashUtil.hashString(toLowerCase(firstLast));
}
