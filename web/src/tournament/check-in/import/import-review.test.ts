import { beforeAll, describe, expect, it } from 'vitest';

import type { PlayerItem } from '../../../data/players/player-item';
import { typedNameId } from '../../../data/players/typed-name-id';
import { type Discipline, type EntryType, entryKey } from '../../../engine';
import { loadEngine } from '../../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../../engine/testing/engine-load-timeout';
import { linkImportPlayer } from './link-import-player';
import { parseTextInput } from './parse-text-input';
import { buildPlayerDbIndex, EMPTY_PLAYER_DB_INDEX } from './player-db-index';
import { checkRows, importUnits, linkRows, manualLinkKey, withIncludes } from './review-rows';

const player = (id: string, firstName: string, lastName: string, source = 'orvl'): PlayerItem => ({ _id: id, firstName, lastName, categories: [], type: 'player', source });

const MARA = player('1001', 'Mara', 'Lindqvist');
const JUERGEN = player('1002', 'Jürgen', 'Kraus');
const MUELLER = player('1003', 'Hans', 'Mueller');
const OWN_ANNA = player('own-anna', 'Anna', 'Alpha', 'local');
const FED_ANNA = player('fed-anna', 'Anna', 'Alpha');
const FED_BERT_1 = player('fed-bert-1', 'Bert', 'Bravo');
const FED_BERT_2 = player('fed-bert-2', 'Bert', 'Bravo', 'other');
const OWN_CORA_1 = player('own-cora-1', 'Cora', 'Charlie', 'local');
const OWN_CORA_2 = player('own-cora-2', 'Cora', 'Charlie', 'local');
const ALIASES: Record<string, string[]> = { '1001': ['S-1001'] };

const discipline = (entryType: EntryType): Discipline => ({ _id: 'd1', name: 'Open', shortName: 'O', entryType }) as unknown as Discipline;

describe('import linking and review', () => {
  beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);
  const all = [MARA, JUERGEN, MUELLER, OWN_ANNA, FED_ANNA, FED_BERT_1, FED_BERT_2, OWN_CORA_1, OWN_CORA_2];
  const index = () => buildPlayerDbIndex(all, (item) => ALIASES[item._id] ?? []);

  it.each([
    ['an id', '#s-1001 Whoever', '1001 id'],
    ['an id even with linking off', '#1002', '1002 id', false],
    ['an id no record has', '#ZZZ Mara Lindqvist', 'id-not-found ZZZ'],
    ['a name', 'mara  LINDQVIST', '1001 name'],
    ['"ue" finds "ü"', 'Juergen Kraus', '1002 name'],
    ['"ü" finds "ue"', 'Hans Müller', '1003 name'],
    ['a comma turned round', 'Müller, Hans', '1003 name'],
    ['one own and one federation record: the own', 'Anna Alpha', 'own-anna name'],
    ['two federation records: none', 'Bert Bravo', 'unlinked'],
    ['two own records: none', 'Cora Charlie', 'unlinked'],
    ['nobody of that name', 'Dora Delta', 'unlinked'],
    ['a name with linking off', 'Mara Lindqvist', 'unlinked', false],
  ])('links %s', (_, text, expected, linkByName = true) => {
    const [row] = parseTextInput(text);
    const link = linkImportPlayer(row.players[0], index(), linkByName);
    const shown = link.state === 'linked' ? `${link.player._id} ${link.via}` : link.state === 'id-not-found' ? `id-not-found ${link.id}` : link.state;
    expect(shown).toBe(expected);
  });

  it.each<[string, EntryType, string, string[], string[][], boolean[]]>([
    ['teams in a singles discipline', 'single', 'Ann / Bo; Cy', [], [['team-line-not-allowed'], []], [false, true]],
    ['a single in a team discipline, a team of three', 'byp', 'Ann; Bo / Cy / Di; Ed / Flo', [], [['single-line-in-team-input'], ['team-size-mismatch'], []], [false, false, true]],
    ['an unknown id, a missing name', 'single', '#ZZZ Ann; #; Bo', [], [['unresolved-link'], []], [false, true]],
    ['an id alone that is not found', 'single', '#L-9', [], [['unresolved-link', 'empty-name']], [false]],
    ['the same player twice', 'single', 'Ann Lee\nann lee ', [], [[], ['duplicate-in-input']], [true, false]],
    ['already in the discipline', 'single', 'Ann Lee; Bo', ['Ann Lee'], [['already-in-discipline'], []], [false, true]],
    ['a member already in the discipline', 'byp', 'Ann / Bo', ['Bo'], [['player-already-in-discipline']], [false]],
    ['a player in two teams', 'byp', 'Ann / Bo; Ann / Cy', [], [[], ['player-duplicate-in-input']], [true, false]],
    ['a named team with "/" is one name', 'team_name', 'Ann / Bo; Ann / Bo / Cy', [], [[], []], [true, true]],
  ])('checks rows: %s (existing names as typed ids)', (_, entryType, text, existing, issues, includes) => {
    const rows = linkRows(parseTextInput(text), EMPTY_PLAYER_DB_INDEX, true, new Map());
    const checked = withIncludes(checkRows(rows, { discipline: discipline(entryType), teamSize: 2, existingIds: new Set(existing.map(typedNameId)) }), new Map());
    expect(checked.map((row) => row.issues)).toEqual(issues);
    expect(checked.map((row) => row.include)).toEqual(includes);
  });

  it('takes a row ticked by the user, a removed link, and builds one unit per row with its team', () => {
    const text = 'Mara Lindqvist / Ann Lee; #ZZZ Bo / Cy; Ann Lee / Mara Lindqvist';
    const target = { discipline: discipline('byp'), teamSize: 2, existingIds: new Set<string>() };
    let rows = withIncludes(checkRows(linkRows(parseTextInput(text), index(), true, new Map()), target), new Map());
    expect(rows.map((row) => [row.blocking, row.include])).toEqual([[false, true], [true, false], [false, false]]);

    const manual = new Map([[manualLinkKey('row-1', 0), { state: 'unlinked' as const }]]);
    rows = withIncludes(checkRows(linkRows(parseTextInput(text), index(), true, manual), target), new Map([['row-1', true]]));
    expect(rows.map((row) => [row.issues, row.include])).toEqual([[[], true], [[], true], [['duplicate-in-input'], false]]);
    const ann = typedNameId('Ann Lee');
    expect(importUnits(rows)[0].map((entry) => [entry._id, entry.type])).toEqual([
      ['1001', 'player'],
      [ann, 'player_name'],
      [entryKey(['1001', ann]), 'team'],
    ]);
    expect(importUnits(rows)).toHaveLength(2);
  });
});
