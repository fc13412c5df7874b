import type { MatchConfiguration } from '../../../engine/records/competition';
import { a4Document, logoContent } from './page-chrome';
import { type PdfDocument, type PrintChrome, type PrintMatch, type PrintRound, sideNames, type Translate } from './print-models';

const PAGE_WIDTH = 595;
const SHEETS_PER_PAGE = 3;
const SCORE_BOX =
  '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 599 175" width="599" height="175">' +
  '<rect x="57" y="130" width="183" height="19"/><rect x="360" y="130" width="183" height="19"/>' +
  '<rect x="283" y="4" width="34" height="35"/><rect x="283" y="61" width="34" height="34"/></svg>';

/** Per configuration the sets to win and then the deciding ones in brackets; one "1" when there are none or too many. */
export function scoreLabels(configurations: readonly Pick<MatchConfiguration, 'numSets'>[]): string[] {
  const labels = configurations.flatMap(({ numSets }) => [
    ...Array.from({ length: numSets }, (_, index) => String(index + 1)),
    ...Array.from({ length: Math.max(numSets - 1, 0) }, (_, index) => `(${numSets + index + 1})`),
  ]);
  return labels.length === 0 || labels.length > 6 ? ['1'] : labels;
}

export function middleWidth(labelCount: number): number {
  if (labelCount < 2) return 120;
  return labelCount < 5 ? 70 : 153;
}

const scoreBox = (width: number, margin: number[]) => ({ svg: SCORE_BOX, width, margin });

function labelRows(labels: readonly string[], alignment: 'center' | 'right') {
  return labels.map((label, index) => ({
    columns: [
      { text: label, fontSize: 11, color: '#888888', width: 14, alignment },
      scoreBox(50, [0, 0, 0, 0]),
    ],
    margin: [0, index > 0 ? 16 : 0, 0, 0],
  }));
}

function middle(labels: readonly string[], translate: Translate) {
  if (labels.length < 2) {
    return { stack: [{ text: translate('TOURNAMENT-PRINT_PDF-SCORE'), bold: true, alignment: 'center' }, scoreBox(90, [15, 10, 15, 7])] };
  }
  if (labels.length < 5) return { stack: labels.map((_, index) => scoreBox(50, [15, index > 0 ? 16 : 0, 15, 0])) };
  const half = Math.ceil(labels.length / 2);
  return {
    columns: [
      { stack: labelRows(labels.slice(0, half), 'center'), margin: [5, 0, 0, 0] },
      { stack: labelRows(labels.slice(half), 'right'), margin: [10, 0, 5, 0] },
    ],
  };
}

function side(title: string, names: readonly string[], alignment: 'left' | 'right', width: number) {
  return {
    width,
    alignment,
    stack: [{ text: title, bold: true, margin: [0, 0, 0, 16] }, ...sideNames(names).map((name) => ({ text: name, margin: [0, 0, 0, 1] }))],
  };
}

function signature(translate: Translate, teamKey: string, alignment: 'left' | 'right') {
  return {
    alignment,
    stack: [
      { canvas: [{ type: 'line', x1: 0, y1: 0, x2: 120, y2: 0, lineWidth: 1 }], margin: [0, 35, 0, 0] },
      { text: translate('TOURNAMENT-PRINT_PDF-SIGNATURE_PARTICIPANT', { participant: translate(teamKey) }), fontSize: 10 },
    ],
  };
}

function roundLine(translate: Translate, stageName: string, round: PrintRound, match: PrintMatch): string {
  const court = match.courtName ? ` - ${translate('TOURNAMENT-TABLE_HEAD-COURT')}: ${match.courtName}` : '';
  return `${stageName ? `${stageName} - ` : ''}${round.name}${court}`;
}

function sheet(translate: Translate, chrome: PrintChrome, stageName: string, labels: readonly string[], round: PrintRound, match: PrintMatch) {
  const width = middleWidth(labels.length);
  const sideWidth = (PAGE_WIDTH - width - 100) / 2;
  return {
    stack: [
      { text: chrome.tournamentName, fontSize: 20, bold: true, alignment: 'center', margin: [0, 30, 0, 12] },
      { text: roundLine(translate, stageName, round, match), fontSize: 16, bold: true, margin: [0, 0, 0, 20] },
      {
        columns: [
          side(translate('TOURNAMENT-PRINT_PDF-TEAM_LEFT'), match.homePlayerNames, 'left', sideWidth),
          { width, ...middle(labels, translate) },
          side(translate('TOURNAMENT-PRINT_PDF-TEAM_RIGHT'), match.awayPlayerNames, 'right', sideWidth),
        ],
      },
      {
        margin: [0, 25, 0, 0],
        columns: [
          signature(translate, 'TOURNAMENT-PRINT_PDF-TEAM_LEFT', 'left'),
          { stack: [logoContent(chrome.logo)], alignment: 'center' },
          signature(translate, 'TOURNAMENT-PRINT_PDF-TEAM_RIGHT', 'right'),
        ],
      },
    ],
  };
}

const CUT_LINE = {
  canvas: [{ type: 'line', x1: -70, y1: 0, x2: 560, y2: 0, dash: { length: 5, space: 10 } }],
  margin: [0, 30, 0, 0],
};

/** Three sheets to a page, cut lines between them; undefined when no match has a sheet. */
export function scoreSheetsDocument(
  translate: Translate,
  chrome: PrintChrome,
  stageName: string,
  labels: readonly string[],
  rounds: readonly PrintRound[],
  onlyActive: boolean,
): PdfDocument | undefined {
  const printed = rounds.flatMap((round) =>
    round.matches.filter((match) => match.homeName && match.awayName && (!onlyActive || match.active)).map((match) => ({ round, match })),
  );
  if (printed.length === 0) return undefined;
  const content: unknown[] = [];
  printed.forEach(({ round, match }, index) => {
    const number = index + 1;
    if (number % SHEETS_PER_PAGE !== 1) content.push(CUT_LINE);
    const last = number === printed.length;
    content.push({ ...sheet(translate, chrome, stageName, labels, round, match), ...(number % SHEETS_PER_PAGE === 0 && !last ? { pageBreak: 'after' } : {}) });
  });
  return a4Document('portrait', [50, 0, 50, 0], content);
}
