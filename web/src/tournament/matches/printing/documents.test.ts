import { matchListDocument } from './match-list-document';
import { byCourt, finalTable, groupPrintName, placeTexts, type PrintChrome, type PrintMatch, type PrintRound, sideNames } from './print-models';
import { middleWidth, scoreLabels, scoreSheetsDocument } from './score-sheets-document';
import { finalTableDocument, standingsDocument } from './standings-document';

const translate = (key: string, params: Record<string, unknown> = {}) =>
  ({ 'COMMON-TOURNAMENT-GROUP_NAME': `Group ${params['index']}`, 'TOURNAMENT-PRINT_LABEL-GROUP': 'Group' })[key] ?? key;
const chrome: PrintChrome = { tournamentName: 'Spring Cup', date: '17 December 2026', logo: undefined };

const match = (overrides: Partial<PrintMatch> = {}): PrintMatch => ({
  homeName: 'Anna',
  awayName: 'Bert',
  homePlayerNames: ['Anna'],
  awayPlayerNames: ['Bert'],
  active: true,
  courtName: '1',
  roundName: 'Round 1',
  state: 'running',
  encounters: [],
  ...overrides,
});
const round = (matches: PrintMatch[], name = 'Round 1'): PrintRound => ({ name, shortName: 'R1', index: 0, groupName: '', matches });
const content = (document: Record<string, unknown> | undefined) => document!['content'] as Record<string, unknown>[];

describe('score sheets', () => {
  it.each([
    [[2], ['1', '2', '(3)'], 70],
    [[2, 2], ['1', '2', '(3)', '1', '2', '(3)'], 153],
    [[4], ['1'], 120],
    [[], ['1'], 120],
    [[1], ['1'], 120],
  ])('configurations of %j sets give %j and a middle of %i', (sets, labels, width) => {
    const found = scoreLabels(sets.map((numSets) => ({ numSets })));
    expect(found).toEqual(labels);
    expect(middleWidth(found.length)).toBe(width);
  });

  it('puts cut lines before sheets 2, 3, 5 and 6 and page breaks after 3 and 6, none at the end', () => {
    const document = scoreSheetsDocument(translate, chrome, '', ['1'], [round(Array.from({ length: 7 }, () => match()))], false);
    const parts = content(document).map((part) => ('canvas' in part ? 'cut' : part['pageBreak'] === 'after' ? 'sheet+break' : 'sheet'));
    expect(parts).toEqual(['sheet', 'cut', 'sheet', 'cut', 'sheet+break', 'sheet', 'cut', 'sheet', 'cut', 'sheet+break', 'sheet']);
    expect(document!['pageMargins']).toEqual([50, 0, 50, 0]);
  });

  it('skips matches without both names and, with only active, those not on a court; nothing printed is no document', () => {
    const rounds = [round([match({ awayName: '' }), match({ active: false })])];
    expect(content(scoreSheetsDocument(translate, chrome, '', ['1'], rounds, false))).toHaveLength(1);
    expect(scoreSheetsDocument(translate, chrome, '', ['1'], rounds, true)).toBeUndefined();
  });

  it('heads a sheet with the stage, the round and the court', () => {
    const sheet = content(scoreSheetsDocument(translate, chrome, 'Singles', ['1'], [round([match({ courtName: '4' })])], false))[0];
    const stack = sheet['stack'] as Record<string, unknown>[];
    expect(stack[1]['text']).toBe('Singles - Round 1 - TOURNAMENT-TABLE_HEAD-COURT: 4');
  });

  it.each([
    [['Anna / Bert'], ['Anna', 'Bert']],
    [['Anne-Marie Straße'], ['Anne-Marie Straße']],
    [['A \\ B - C'], ['A', 'B', 'C']],
    [['Anna', 'Bert'], ['Anna', 'Bert']],
  ])('splits the side %j into %j', (names, lines) => {
    expect(sideNames(names)).toEqual(lines);
  });
});

describe('match list', () => {
  it('orders courts "1", "2", "10", then the match without court', () => {
    expect(byCourt([{ courtName: '10' }, {}, { courtName: '2' }, { courtName: '1' }]).map((m) => m.courtName)).toEqual(['1', '2', '10', undefined]);
  });

  it('lists one page per round with open matches, finished ones only when asked', () => {
    const rounds = [round([match({ state: 'played', points: [2, 1] })], 'Round 1'), round([match()], 'Round 2')];
    const open = content(matchListDocument(translate, chrome, 'Singles', rounds, false, false));
    expect(open).toHaveLength(2);
    const all = content(matchListDocument(translate, chrome, 'Singles', rounds, false, true));
    expect(all.filter((part) => part['pageBreak'] === 'before')).toHaveLength(1);
    expect(matchListDocument(translate, chrome, '', [round([match({ active: false, courtName: undefined })])], true, false)).toBeUndefined();
  });
});

describe('standings', () => {
  it.each([
    [[1, 2, 2, 4], ['1', '2', '', '4']],
    [[0, 1], ['-', '1']],
  ])('places for results %j are %j', (results, places) => {
    expect(placeTexts(results)).toEqual(places);
  });

  it('sorts the final table by result, then order, only final rows', () => {
    const rows = [
      { entryId: 'c', result: 3, order: 0, finalResult: true },
      { entryId: 'b', result: 1, order: 1, finalResult: true },
      { entryId: 'a', result: 1, order: 0, finalResult: true },
      { entryId: 'x', result: 2, order: 0, finalResult: false },
    ];
    expect(finalTable(rows).map((row) => row.entryId)).toEqual(['a', 'b', 'c']);
    const body = ((content(finalTableDocument(chrome, 'Finals', [{ rank: 1, entryName: 'A' }, { rank: 1, entryName: 'B' }]))[2]['columns'] as Record<string, unknown>[])[1]['table'] as {
      body: { text: string }[][];
    }).body;
    expect(body.map((row) => row[0].text)).toEqual(['1', '']);
  });

  it.each([
    [[{ order: 0 }, { order: 1 }], ['Group 1', 'Group 2']],
    [[{ order: 0, name: 'A' }, { order: 1, name: 'B' }], ['Group A', 'Group B']],
  ] as [{ order: number; name?: string }[], string[]][])('heads the groups %j with %j', (groups, headings) => {
    const printed = groups.map((group) => ({
      groupName: groupPrintName(translate, group),
      ownName: group.name,
      columns: ['points'],
      entries: [{ rank: 1, result: 1, entryName: 'Anna', stats: { points: 3 } }],
    }));
    const parts = content(standingsDocument(translate, chrome, printed));
    expect(parts.filter((part) => part['fontSize'] === 16).map((part) => part['text'])).toEqual(headings);
  });

  it('gives no document without a row', () => {
    expect(standingsDocument(translate, chrome, [{ groupName: 'Group 1', columns: [], entries: [] }])).toBeUndefined();
  });
});
